/*
 * Links the level's task list, the task note and the inventory bar. A finished event is matched
 * against the start and end pairs of the level's tasks, and either sets a task or reports one as
 * done. A press acts on the note according to its state, while the pointer's coming and going is
 * passed on to the bar.
 */
#include "game/interface/button_task/button_task.h"

#include "game/interface/dialog_task/dialog_task.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/inventory.h"
#include "game/rules/progress.h"
#include "game/shell/button.h"
#include "game/shell/level.h"
#include "game/shell/news.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr int kTaskAnalytics = 18;

}  // namespace

void ButtonTask::Init() {
  BindButton(session, {.name = "obj_int_button_task",
                       .on_press = [this] { MouseDown(); },
                       .sound = "",
                       .on_enter = [this] { session.interface.InventoryOpen(); },
                       .on_leave =
                           [this] {
                             if (auto* bar = session.interface.Find<Inventory>())
                               bar->LeaveButton();
                           }});
  session.news.event_done.Listen(
      [this](const std::string& event, DoneBy) { Update_FromSetEventDone(event); });
}

void ButtonTask::Update() {
  const std::string& task = session.kx_global.Current().task_current;
  root().SetEnabled(!task.empty() && task != kNoTask);
}

void ButtonTask::Update_FromSetEventDone(const std::string& event) {
  const std::string prefix = session.level.chapter().task_prefix;
  if (prefix.empty()) return;
  int number = 0;
  // Tasks are numbered from 1 by their place in the list: with the prefix "task_", the second pair
  // gives "task_2". Reordering the list therefore changes which task an event sets.
  for (const auto& [start, end] : session.level.level_tasks) {
    ++number;
    // An end that comes before its start is passed over here. When the start follows, the end is
    // already met, so the task is reported as done without ever being set.
    if ((event != start && event != end) || !session.progress.IsMet(start)) continue;
    // A task with an empty end is never reported as done from here.
    if (!end.empty() && session.progress.IsMet(end)) return session.interface.KeyTaskDone();
    return session.interface.SetTask(prefix + std::to_string(number));
  }
}

void ButtonTask::MouseDown() {
  auto* note = session.interface.Find<DialogTask>();
  if (!note) return;
  if (note->IsWaiting()) {
    note->Ask();
  } else if (note->IsShown()) {
    session.interface.DialogTaskHide();
  } else if (note->IsHidden()) {
    if (engine.platform.IsPhone()) engine.platform.Analytics(kTaskAnalytics, "");
    session.interface.DialogTaskShow();
  }
}

}  // namespace ashenveil
