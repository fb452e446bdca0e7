#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/trace.h"
#include "engine/value.h"

namespace ashenveil {

class Engine;
class Scene;
class Session;
class Trace;

// The touch panel of a developer build on a phone: a toggle opens a column of buttons that recharge
// the hint, play the next event, jump through the chapters, mark both chapters won, and open the
// room and event lists, the menus of test actions and the log. It lives for one level.
class CheaterIos {
 public:
  // A row of a menu: its text and what a tap on it does.
  struct Entry {
    std::string name;
    Callback callFunc;
  };

  explicit CheaterIos(Session& session);
  ~CheaterIos();

  void Init();

  void CheIOS_Cheater(const std::string& word);
  void hightlight();
  void hightlightUpdateState();
  void CheIOS_fps();
  void CheIOS_checkFps();
  void CheIOS_fpsChange();
  int CheIOS_ProgressFind(bool as_number) const;
  void CheIOS_ProgressExecute(std::optional<int> first, std::optional<int> last);

  // The lists.
  void CheIOS_list_update(const std::vector<Entry>& list, const std::string& kind);
  void CheIOS_progress_update();
  void CheIOS_room_update();
  void CheIOS_clk();
  void CheIOS_drag();
  void CheIOS_ButtonTap(const std::string& character);
  void CheIOS_BackspaceTap();
  void CheIOS_ButtonFadeOn();
  void init_log_switch();
  void CheIOS_LogShow();
  void CheIOS_LogHide();
  void CheIOS_LogScrollDrag();
  void CheIOS_LogScrollDragDrop();

  // The menus.
  void CheIOS_ProgressMenuShow();
  void CheIOS_OptionsMenuShow();
  void example_function();
  void CheIOS_example_update();
  void CheIOS_Placement();

  // The state record.
  bool show_fps = false;
  bool hightlight_on = false;
  bool list_double_click = false;
  double value = 0;
  std::string log_text;

 private:
  void Blink(const std::string& button);
  void ShowListPanel(bool with_keyboard);
  void Search();
  void Grant(const std::string& id);
  void GrantTiers(const std::string& id);
  void Placement(const std::string& name, const Value& argument);
  void AddActions();
  bool Alive() const;

  Session& session;
  Engine& engine;
  Scene& scene;
  std::string life_marker_;
  std::string typed_;
  std::string last_key_;
  std::vector<std::string> progress_rows_;    // the row holders of the event list, by position
  std::optional<Trace::Sink> restore_trace_;  // while the log collects
};

}  // namespace ashenveil
