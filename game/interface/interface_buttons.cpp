// The operations of the HUD's buttons, the map and the level's tasks.

#include <utility>

#include "game/interface/button_guide/button_guide.h"
#include "game/interface/button_hint/button_hint.h"
#include "game/interface/button_info/button_info.h"
#include "game/interface/button_lock/button_lock.h"
#include "game/interface/button_map/button_map.h"
#include "game/interface/button_menu/button_menu.h"
#include "game/interface/button_skip/button_skip.h"
#include "game/interface/button_task/button_task.h"
#include "game/interface/dialog_hint/dialog_hint.h"
#include "game/interface/dialog_task/dialog_task.h"
#include "game/interface/interface.h"
#include "game/interface/map/map.h"
#include "game/rules/minigames.h"
#include "game/shell/developer_panel.h"
#include "game/shell/game.h"

namespace ashenveil {
namespace {

// A null widget stays null through dynamic_cast, and so does a widget of another type, so one test
// at the caller covers both a button that is absent and one that is not a SlidingButton.
SlidingButton* AsSliding(Widget* widget) { return dynamic_cast<SlidingButton*>(widget); }

}  // namespace

// Null means that the id is not handled here. MakeDialogWidget and MakeItemWidget answer for other
// ids in the same way, and no id has a case in two of the three. The caller owns the widget it
// gets.
std::unique_ptr<Widget> Interface::MakeButtonWidget(WidgetId id) {
  switch (id) {
    case InterfaceWidget_BtnHint: return std::make_unique<ButtonHint>(session);
    case InterfaceWidget_BtnSkip: return std::make_unique<ButtonSkip>(session);
    case InterfaceWidget_BtnInfo: return std::make_unique<ButtonInfo>(session);
    // Reset has no class of its own, only a SlidingButton with a name and a click event. That is
    // why ButtonResetShow and ButtonResetHide look it up by id and cast, where most of the others
    // search by type.
    case InterfaceWidget_BtnReset:
      return std::make_unique<SlidingButton>(session, "button_reset", Event_ButtonReset_Click);
    case InterfaceWidget_BtnGuide: return std::make_unique<ButtonGuide>(session);
    case InterfaceWidget_BtnMenu: return std::make_unique<ButtonMenu>(session);
    case InterfaceWidget_BtnMap: return std::make_unique<ButtonMap>(session);
    case InterfaceWidget_BtnLock: return std::make_unique<ButtonLock>(session);
    case InterfaceWidget_Map: return std::make_unique<Map>(session);
    case InterfaceWidget_Dialog_Hint: return std::make_unique<DialogHint>(session);
    case InterfaceWidget_Button_Task: return std::make_unique<ButtonTask>(session);
    case InterfaceWidget_Dialog_Task: return std::make_unique<DialogTask>(session);
    default: return nullptr;
  }
}

void Interface::AddButtonActions() {
  using Args = const Value&;
  // Puts the common prefix before the name, so "MapShow" is registered as "interface.MapShow". The
  // operations hold a bare pointer to this Interface, so they must not be run once it is gone.
  const auto add = [this](const std::string& name, Actions::Operation operation) {
    engine.actions.Add("interface." + name, std::move(operation));
  };
  add("ButtonHintShow", [this](Args) { ButtonHintShow(); });
  add("ButtonHintHide", [this](Args) { ButtonHintHide(); });
  add("ButtonHintReload", [this](Args args) { ButtonHintReload(args.At(0).AsNumber()); });
  add("ButtonSkipShow", [this](Args) { ButtonSkipShow(); });
  add("ButtonSkipHide", [this](Args) { ButtonSkipHide(); });
  // Only the remaining part comes from the arguments; the multiplier takes its declared default.
  add("ButtonSkipReload", [this](Args args) { ButtonSkipReload(args.At(0).AsNumber()); });
  add("ButtonInfoShow", [this](Args args) { ButtonInfoShow(args.At(0).AsString()); });
  add("ButtonInfoHide", [this](Args) { ButtonInfoHide(); });
  add("ButtonResetShow", [this](Args) { ButtonResetShow(); });
  add("ButtonResetHide", [this](Args) { ButtonResetHide(); });
  add("ButtonMapLock", [this](Args) { ButtonMapLock(); });
  add("ButtonMapUnLock", [this](Args) { ButtonMapUnLock(); });
  add("MapShow", [this](Args) { MapShow(); });
  add("DialogHintShow", [this](Args args) { DialogHintShow(args.At(0).AsString()); });
  add("DialogHintHide", [this](Args) { DialogHintHide(); });
  add("DialogTaskShow", [this](Args args) { DialogTaskShow(args.At(0).AsString()); });
  add("DialogTaskHide", [this](Args args) { DialogTaskHide(args.At(0).AsBool()); });
  add("SetTask", [this](Args args) { SetTask(args.At(0).AsString()); });
}

// ---- Hint and skip ----

void Interface::ButtonHintShow() {
  if (auto* button = Find<ButtonHint>()) button->Show();
}

void Interface::ButtonHintHide() {
  if (auto* button = Find<ButtonHint>()) button->Hide();
}

void Interface::ButtonHintReload(double part_left) {
  if (auto* button = Find<ButtonHint>()) button->Reload(part_left);
}

// A missing button also gives 0, so the result alone does not tell an absent button from a time of
// zero.
double Interface::ButtonHintGetTime() const {
  const auto* button = Find<ButtonHint>();
  return button ? button->GetTime() : 0;
}

void Interface::StartAnimReloadBegin() {
  if (auto* button = Find<ButtonHint>()) button->StartAnimReloadBegin();
}

void Interface::ButtonSkipShow() {
  if (auto* button = Find<ButtonSkip>()) button->Show();
}

void Interface::ButtonSkipHide() {
  if (auto* button = Find<ButtonSkip>()) button->Hide();
}

// The multiplier scales the part before the button sees it: a part of 0.5 with a multiplier of 2
// reaches Reload as 1.0.
void Interface::ButtonSkipReload(double part_left, double multiplier) {
  if (auto* button = Find<ButtonSkip>()) button->Reload(part_left * multiplier);
}

double Interface::ButtonSkipGetTime() const {
  const auto* button = Find<ButtonSkip>();
  return button ? button->GetTime() : 0;
}

// ---- The other buttons and the map ----

void Interface::ButtonInfoShow(const std::string& minigame) {
  // Stored before the button appears, so that the name is already in place for whatever Show sets
  // off. It is stored even when there is no button, and stays until ButtonInfoHide clears it.
  session.minigames.ShowForGame = minigame;
  if (auto* button = AsSliding(Find(InterfaceWidget_BtnInfo))) button->Show();
}

// Undoes ButtonInfoShow and also closes the info dialog, which would otherwise stay up after its
// button had gone.
void Interface::ButtonInfoHide() {
  session.minigames.ShowForGame.clear();
  if (auto* button = AsSliding(Find(InterfaceWidget_BtnInfo))) button->Hide();
  DialogHide();
}

void Interface::ButtonResetShow() {
  if (auto* button = AsSliding(Find(InterfaceWidget_BtnReset))) button->Show();
}

void Interface::ButtonResetHide() {
  if (auto* button = AsSliding(Find(InterfaceWidget_BtnReset))) button->Hide();
}

// InventoryAutoHideSet calls this with the flag it gives the bar, which keeps the lock button and
// the bar in step.
void Interface::ButtonLockSet(bool autohide) {
  if (auto* button = Find<ButtonLock>()) button->SetLock(autohide);
}

void Interface::ButtonMapLock() {
  if (auto* button = Find<ButtonMap>()) button->Lock();
}

void Interface::ButtonMapUnLock() {
  if (auto* button = Find<ButtonMap>()) button->UnLock();
}

void Interface::MapShow() {
  if (auto* map = Find<Map>()) map->Show();
}

void Interface::MapClose() {
  if (auto* map = Find<Map>()) map->Close();
}

// Without a map the answer is false, so GetIntShown can ask this first and call MapClose only when
// there is something to close.
bool Interface::is_in_map() const {
  const auto* map = Find<Map>();
  return map && map->is_in_map();
}

void Interface::DialogHintShow(const std::string& room) {
  if (auto* dialog = Find<DialogHint>()) dialog->Show(room);
}

void Interface::DialogHintHide() {
  if (auto* dialog = Find<DialogHint>()) dialog->Hide();
}

// ---- The level's tasks ----

void Interface::DialogTaskShow(const std::string& task, TaskState state, Callback end) {
  auto* note = Find<DialogTask>();
  const DeveloperQuestions* developer = session.game.developer_questions;
  if (!note || (developer && developer->is_progress_executing_now())) return;
  if (note->IsShown()) return note->Hide();
  // An empty task stands for the current one in the saved state. KeyTaskDone relies on this to
  // announce the task that is about to be cleared.
  note->Show(task.empty() ? session.kx_global.Current().task_current : task, state, std::move(end));
}

// With force the note is told to hide even if it does not report itself as shown; without it, a
// hidden note is left alone.
void Interface::DialogTaskHide(bool force) {
  auto* note = Find<DialogTask>();
  if (note && (force || note->IsShown())) note->Hide();
}

// The task is saved and the button refreshed even while a level loads; only the note is held back
// then. KeyTaskAdd makes no such check and can pass on a callback for the end of the note.
void Interface::SetTask(const std::string& task) {
  session.kx_global.Current().task_current = task;
  KeyUpdate();
  if (!engine.level_loading()) DialogTaskShow(task, TaskState::kNewTask);
}

void Interface::KeyTaskAdd(const std::string& task, Callback end) {
  session.kx_global.Current().task_current = task;
  KeyUpdate();
  DialogTaskShow(task, TaskState::kNewTask, std::move(end));
}

void Interface::KeyTaskDone(bool announce) {
  // Must come before the task is cleared. The empty name is resolved from task_current inside
  // DialogTaskShow, so after the next line the note would be asked to show kNoTask instead of the
  // finished task.
  if (announce) DialogTaskShow("", TaskState::kDoneTask);
  session.kx_global.Current().task_current = kNoTask;
  KeyUpdate();
}

// Update gets no task as an argument, so the methods here that change task_current write it first
// and call this afterwards.
void Interface::KeyUpdate() {
  if (auto* button = Find<ButtonTask>()) button->Update();
}

}  // namespace ashenveil
