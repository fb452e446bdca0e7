#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "game/developer/bot/bot_settings.h"
#include "game/developer/developer_tools.h"

namespace ashenveil {

class Session;
struct HintRecord;

// The play-through bot of developer builds. It plays the running chapter by itself, event after
// event, from the events' hint records and by the same pointer and key input that a player gives;
// where it cannot go on it says so in its log ("BotLog: ...") and gives up on the event or stops.
// One lives as long as a level: the developer panel makes it anew with every load of its own, and
// hands it the bot key (B).
class Bot : public PanelBot {
 public:
  // True when the handler has acted, and the bot is to wait for its effect.
  using Handler = std::function<bool()>;

  explicit Bot(Session& session);
  ~Bot() override;
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  // Reads the settings, lets the game's controller register its handlers, and starts by itself
  // when the settings say so. Once per level.
  void BotInit();
  // The developer's key: stops a running bot, or starts an idle one.
  void KeyToggle();
  void Toggle() override { KeyToggle(); }

  bool running() const { return BotStartNow; }
  const BotSettings& settings() const { return settings_; }

  // For the game's controller: handlers for single events (see bot_controller.cpp).
  void AddForceHandler(const std::string& event, Handler handler);
  void AddActionHandler(const std::string& event, Handler handler);
  void AddStackHandler(const std::string& event, Handler handler);
  void AddLockHandler(const std::string& event, Handler handler);

  void BotStart();
  void BotStop();
  void BotRestartCurrentLevel();

  // Pointer input, on the engine's real path, in field coordinates.
  void BotMouseDown(Vec point);
  void BotMouseUp(Vec point);
  void BotMouseMove(Vec point);
  void BotMouseLeave(Vec point);
  void BotMouseClick(Vec point);
  void BotMouseDragDrop(Vec take, Vec drop);

  void BotLog(const std::string& text) const;

 private:
  friend struct BotInspector;  // the tests

  struct Node {
    std::vector<std::string> childs;
    std::optional<std::string> parent;
  };
  struct StepChain {
    bool stuck = false;
    int count = 0;
  };

  // ---- The step loop: bot.cpp ----
  void BotForceStart();
  void BotStep();
  void BotStepEvent();
  void BotStepAtPlace(const std::string& event, const HintRecord& hint);
  void BotStepOpening(const std::string& event);
  void BotStepNoHint(const std::string& event);
  void BotStepWait(int count = 1);
  void BotStepSkip(const std::string& event);
  std::optional<std::string> BotGetNextProgresName();
  bool BotIsAnyObjDraging() const;
  std::string Previous(const char* none = "nil") const;
  void ResetRun();
  void TraceGameEnd() const;

  // ---- Registries and input: bot_input.cpp ----
  static bool Execute(const std::map<std::string, Handler>& registry, const std::string& event);
  bool ExecuteActionHandler(const std::string& event);
  void InjectKey(int code);

  // ---- Navigation: bot_navigation.cpp ----
  void BotMakeGateConnections();
  void BotMakeZzGateConnections(const std::string& place);
  static std::string BotMakeGate(const std::string& from, const std::string& to);
  bool BotIsRoomChild(const std::string& a, const std::string& b) const;
  bool BotIsParentRoom(const std::string& node, const std::string& parent) const;
  std::optional<std::string> BotGetConnectedZRM(const std::string& target,
                                                const std::string& start);
  std::optional<std::string> SearchRoute(const std::string& target, const std::string& node,
                                         std::set<std::string>& visited);
  bool BotTryGoTo(const std::string& destination);
  bool BotInvObjShow(const std::string& item);
  void BotInvComplexClose();
  void BotZzClose();
  bool BotIsObjDragNow(const std::string& name) const;
  std::string CurrentRoom() const;

  // ---- Clicks and item use: bot_clicks.cpp ----
  bool BotTryObjClick(const std::string& name, bool fake = false,
                      const std::string& error_text = "");
  void BotTryObjClick_FindClickablePoint(const std::string& name);
  void TryObjDragDrop(const std::string& dragged, const std::string& place);
  void WrapDrop(Vec drop_point, const std::string& place);
  bool BotTryObjUse(const std::string& item, const std::string& place);
  bool BotTryUsePlaceClick(const std::string& place);
  bool BotTryTouch();
  void BotToucherGetObjs(const std::string& root, std::vector<std::string>& found) const;
  bool BotTryHoDialogClick(const std::string& event);
  int BotClickLogger(const std::string& name);
  std::string BotGetCurrentPlace() const;
  Vec PointOf(const std::string& name) const;
  void PlainClick(const std::string& name);
  void FakeClick(const std::string& name);

  // ---- The game's state: bot_checks.cpp ----
  std::pair<bool, int> BotIsGameLocked();
  StepChain BotIsStepChainLocked(const std::optional<std::string>& event);
  bool BotTrySkipMg(bool force);
  bool BotTryHint();
  bool BotTryMakeScreenshot();
  void BotMakeScreenshot();
  // Whether the player could press it: it and all above it take input, and are shown.
  bool Takes(const std::string& name) const;
  bool HasInput(const std::string& name) const;  // its own flag, in the live tree

  // Runs the action later, unless this bot has gone by then.
  void Later(double seconds, Callback action);

  Session& session_;
  BotSettings settings_;
  std::shared_ptr<Bot*> alive_;

  bool BotStartNow = false;
  bool BotStepNow = false;
  bool BotStepNowEnded = true;

  // Reset by every start.
  std::vector<std::string> BotClickLoggerChain;
  std::vector<std::string> BotStepChain_log;
  std::optional<std::string> BotInvObjShowed;
  int BotIsGameLocked_count = 0;
  int BotTryUsePlaceClickNow = 0;
  int BotStep_obj_in_transporter_steps = 0;
  int BotTryMakeScreenshot_stepCounter = 0;
  std::map<std::string, int> BotTryTouch_touched;
  std::map<std::string, int> BotTryObjUse_activator;
  std::optional<std::string> BotTryHint_lastPlace;
  std::optional<std::string> BotTryHint_lastPrgName;
  std::set<std::string> BotNoHintSkips;
  std::map<std::string, Node> BotGateConnection;

  // Kept from one start to the next.
  std::optional<std::string> Bot_prg_previous;
  std::optional<std::string> BotStep_BotTryGoTo_last;
  std::map<std::string, std::string> ExecuteActionHandler_clicker;

  std::map<std::string, Handler> StackHandler_events;
  std::map<std::string, Handler> ForceHandler_events;
  std::map<std::string, Handler> ActionHandler_events;
  std::map<std::string, Handler> LockHandler_events;

  std::optional<std::string> next_event_;  // of the step that runs
};

// Registers this game's handlers for the events that the bot's own rules cannot play.
void BotControllerInit(Bot& bot, Session& session);

}  // namespace ashenveil
