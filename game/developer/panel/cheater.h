#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bus.h"
#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/value.h"
#include "game/developer/developer_tools.h"

namespace ashenveil {

class Session;
class Engine;
class Scene;
class Obj;
struct EventRecord;
struct HintRecord;
struct ProgressRecord;

// Key codes that the panel answers, on the virtual-key scale.
namespace cheater_keys {
inline constexpr int kFastExecution = 0;  // the fast-execution switch, also on Insert
inline constexpr int kInsert = 45;
inline constexpr int kShift = 16;
inline constexpr int kAlt = 18;
inline constexpr int kPause = 19;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kDelete = 46;
inline constexpr int kF12 = 123;
inline constexpr int kNumLock = 144;
inline constexpr int kScrollLock = 145;
inline constexpr int kNumPlus = 107;
inline constexpr int kNumMinus = 109;
inline constexpr int kEquals = 187;
inline constexpr int kMinus = 189;
inline constexpr int kTilde = 192;
}  // namespace cheater_keys

// The developer panel over the game. It lives for one level: the tools make it anew at every level
// load. It acts on the game only through the game's own operations: marking events done, queueing
// their handlers, switching levels and rooms, and the places' skips.
class Cheater {
 public:
  Cheater(Session& session, DeveloperSetup setup, const PanelBotMaker& bot_maker);
  ~Cheater();  // Destroy

  void Init();

  // What the game asks.
  bool IsLdCheater() const;
  bool is_progress_executing_now = false;
  bool InsertFastExecuter = false;
  void InsertFastExecuterFunc(const std::string& event);
  void AddInGameDoneOrder(const std::string& event) { InGameDoneOrder.push_back(event); }

  void Step() { ProgressStep(); }
  void UpdateRoom(const std::string& room);
  void StartUpdateSubroom(const std::string& subroom);
  void UpdateLocks(bool lock, bool room_lock);

  // The story, by positions from 1 in the chapter's list of events.
  void ProgressExecute(std::optional<int> first, std::optional<int> last);
  int ProgressFindPosition() const;
  std::string ProgressFindName() const;
  void ProgressStep();
  const std::vector<std::string>& GetProgressNames() const;
  ProgressRecord& GetGlobalProgress() const;
  bool has_game() const;  // a chapter is loaded: the menu has no story to act on

  void HotKey(int key);
  void HandleAltF1();

  // The buttons.
  void ButtonDown(const std::string& list);
  void Close();
  void ButtonMouseEnter(const std::string& part, const std::string& name);
  void ButtonMouseLeave(const std::string& part, const std::string& name);
  void HeightChange();

  // The lists.
  void ShowProgress(std::optional<int> shift = {});
  void ShowRooms(std::optional<int> shift = {});
  void ProgressCheckDown();
  void MoveList(const std::string& side, const std::string& type);
  void ProgressMouseOver(int number, int state);

  // The console and the option buttons.
  void ReviewTextEditingDone();
  void ConsoleDown();
  void ConsoleClearDown();
  void ChangeMode();
  void SkipVideo();
  void SoundOnOff();
  void ShowFPS(bool on);

  // The on-screen keyboard.
  void KeyboardButtonDown();
  void KeyDown(const std::string& position, std::optional<std::string> symbol = {});
  void ShiftDown();
  void Switch();
  void Backspace();
  void Space() { KeyDown("4_3", " "); }

  // Review notes.
  void ReviewMode();
  void ReviewMark();
  void ReviewMarkUp() { ReviewMarkResize(0.1); }
  void ReviewMarkDown() { ReviewMarkResize(-0.1); }
  bool reviewmode_enabled = false;
  int review_mark_count = 0;
  bool review_text_editing = false;

  // The numbered developer functions.
  void DevToolsShow();
  void RunDevTool(int number);  // from 1
  void SmartScreenShot();

  Session& session;
  Engine& engine;
  Scene& scene;

  // State of one load.
  std::string currentroom;
  std::vector<std::string> InGameDoneOrder;
  bool is_show_done = false;
  bool is_ipad = false;
  bool onScreen = false;
  bool sound_is_on = true;
  bool LdCheaterAlt = false;
  bool keycodes_logging_off = false;
  bool SkipVideoNow = false;
  int cheater_hotkey_interface_visibility = 1;
  std::vector<std::string> track_objs;
  int track_select = 0;
  double trackFactor = 1;
  bool track_shift_on = false;

  static constexpr int LINE_MAX_COUNT = 28;
  static constexpr int COLUMN_MAX_COUNT = 5;
  static constexpr int RECORD_WIDTH = 148;

 private:
  struct ListColumn {
    int room = 0;
    int progress = 0;
    int done_amount = 0;
  };
  // The events listed, by their number in the list: a label may show a name shortened.
  std::map<int, std::string> listed_events_;
  struct Record {
    int obj_num = 0;
    std::string type;
    int column = 0;
    std::string text;
    Color text_color{0, 0, 0};
    Color back_color;
    Callback event_mdown;
    Callback event_menter;
    Callback event_mleave;
  };
  struct DevTool {
    std::string name;
    std::string description;
    Callback run;
  };

  void InitButtons();
  void ButDown();
  void InitKeyboard();
  void InitReviewMode();
  void DevToolsInit();
  void DevToolsAdd(const std::string& name, const std::string& description, Callback run);
  void ControlButtons(int mode, int skip, int sound);

  void Subscribe(const char* message, std::function<void(const Value&)> handler);
  void ExecuteOne(int position);  // from 1, as first and last
  void RollBackOne(const std::string& event, EventRecord& record);
  void PageUp();
  void DeleteKey();
  void SpaceKey();
  void SkipKey();
  void ScrollLockKey();
  void TrackSelect(const char* mark);
  void Track(double EventRecord::*unused, int key);
  void TrackKey(int key);
  bool FullRightsRow(int key);

  std::string ListName(const std::string& type, int n) const;
  void ShowList(const std::string& type, std::optional<int> shift);
  void CreateColumn(const std::string& type, int counter);
  void DetachColumn(const std::string& type, int number);
  void SetArrow(const std::string& side, const std::string& type, bool shown);
  void CreateRecord(const Record& record);
  std::string Marks(const std::string& event, int& letters, bool& frame) const;
  Color ProgressColor(const std::string& event, bool done) const;
  void KeyboardUpdate();
  void ConsoleRun();

  void ReviewMarkResize(double step);
  void ReviewFinishNote();
  void ReviewBackUpdate();
  void ReviewLinkUpdatePos(int n);
  // The drag handlers of note n's mark and back.
  void ReviewMarkDragStart(int n);
  void ReviewMarkDrag(int n);
  void ReviewMarkDrop(int n);
  void ReviewBackDragStart(int n);
  void ReviewBackDrag(int n);
  void ReviewBackDrop(int n);
  void ReleaseReview();

  void FpsLowerStep();
  void ChangeFontForScreenObjs();
  void DisableFx(bool zones_only);
  void ShowCounter(const std::string& id, const std::string& title);

  DeveloperSetup setup_;
  std::string life_marker_;
  std::vector<Subscription> subscriptions_;
  bool awaiting_screenshot_ = false;
  bool fps_lower_on_ = false;
  bool time_warp_on_ = false;
  int slow_motion_ = 1;
  struct SavedText {
    std::string text;
    bool raw = false;
  };
  std::optional<std::map<std::string, SavedText>> font_names_;
  mutable std::optional<double> editor_super_cheater_width_;
  ListColumn column_;
  std::map<std::string, int>
      shown_records_;  // by list type: how many records the last listing made
  std::vector<DevTool> dev_tools_;
  std::string keyboard_layout_ = "abc";
  bool keyboard_shift_ = false;
  std::optional<int> review_mark_dragged_;
  PanelBotMaker bot_maker_;
  std::unique_ptr<PanelBot> bot_;
};

}  // namespace ashenveil
