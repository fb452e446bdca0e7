// The operations on the inventory bar, the complex item's close-up and the hidden-object lists.

#include <algorithm>

#include "game/interface/achievements/achievements.h"
#include "game/interface/complex_inv/complex_inv.h"
#include "game/interface/effects/effects.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/inventory.h"
#include "game/interface/itempanel/item_panel.h"
#include "game/interface/taskheader/task_header.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hint_effects.h"
#include "game/rules/locks.h"
#include "game/shell/developer_panel.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

// The length of the fade alone. BringBackBar adds it to kPanelSlideTime, since its key times count
// from the start of the animation.
constexpr double kBarFadeTime = 0.3;

// Returns a reference into the saved state, so what a caller writes to the record is kept there.
// The scene "attic" has its record under "win_attic".
EventRecord& RecordOf(SavedState& state, const std::string& ho) {
  return state.Current().events["win_" + ho];
}

// Brings a fresh task up to date with what the player did before. A task of 3 with two finds on
// record is left with 1; with four finds the result is held at 0 and does not go negative. The
// record uses the short task names, so this must run before TaskPanelShow adds the prefix.
void ApplyEarlierVisits(const EventRecord& record, HoTask& task) {
  const auto unmarked = record.unmark.find(task.name);
  if (unmarked != record.unmark.end() && unmarked->second) task.marked = false;
  const auto found = std::ranges::count(record.found, task.name, &Find::task);
  task.count = std::max(0, task.count - static_cast<int>(found));
}

// The key need only occur somewhere in the recorded name: "lamp" is matched by a find of
// "obj_attic_lamp". This lets the short key be compared without knowing the prefix.
bool HoldsItem(const EventRecord& record, const std::string& key) {
  return std::ranges::any_of(
      record.found, [&](const Find& find) { return find.item.find(key) != std::string::npos; });
}

}  // namespace

std::unique_ptr<Widget> Interface::MakeItemWidget(WidgetId id) {
  switch (id) {
    case InterfaceWidget_Inventory: return std::make_unique<Inventory>(session);
    case InterfaceWidget_ComplexInv: return std::make_unique<ComplexInv>(session);
    case InterfaceWidget_TaskPanel: return std::make_unique<TaskPanel>(session);
    case InterfaceWidget_TaskHeader: return std::make_unique<TaskHeader>(session);
    case InterfaceWidget_ItemPanel: return std::make_unique<ItemPanel>(session);
    case InterfaceWidget_Effects: return std::make_unique<Effects>(session);
    default: return nullptr;
  }
}

void Interface::AddItemActions() {
  // Registers methods without arguments, and the helper below those that take one string, read
  // from the first argument. The method pointer is copied into the operation, as the helpers are
  // gone by the time it runs. Operations with other arguments are added directly at the end.
  const auto plain = [this](const std::string& name, void (Interface::*operation)()) {
    engine.actions.Add("interface." + name, [=, this](const Value&) { (this->*operation)(); });
  };
  const auto named = [this](const std::string& name,
                            void (Interface::*operation)(const std::string&)) {
    engine.actions.Add("interface." + name,
                       [=, this](const Value& args) { (this->*operation)(args.At(0).AsString()); });
  };
  plain("InventoryOpen", &Interface::InventoryOpen);
  plain("InventoryClose", &Interface::InventoryClose);
  plain("ComplexInvHide", &Interface::ComplexInvHide);
  plain("TaskPanelHide", &Interface::TaskPanelHide);
  plain("TaskPanelHoHintShow", &Interface::TaskPanelHoHintShow);
  plain("ItemPanelHide", &Interface::ItemPanelHide);
  plain("ItemPanelHoHintShow", &Interface::ItemPanelHoHintShow);
  plain("ItemPanelTryToComplete", &Interface::ItemPanelTryToComplete);
  named("InventoryItemRemove", &Interface::InventoryItemRemove);
  named("InventoryShowObject", &Interface::InventoryShowObject);
  named("ComplexInvShow", &Interface::ComplexInvShow);
  named("ItemPanelItemRemove", &Interface::ItemPanelItemRemove);
  named("ItemShowObject", &Interface::ItemShowObject);
  engine.actions.Add("interface.InventoryItemAdd", [this](const Value& args) {
    InventoryItemAdd(args.At(0).AsString(), args.At(1).AsString());
  });
  engine.actions.Add("interface.InventoryAutoHideSet", [this](const Value& args) {
    InventoryAutoHideSet(args.At(0).AsBool(), args.At(1).AsBool());
  });
}

// ---- The inventory bar ----

void Interface::InventoryItemAdd(const std::string& item, const std::string& from,
                                 Callback arrived) {
  // A developer who skips ahead does not want to watch every item fly.
  const DeveloperQuestions* panel = session.game.developer_questions;
  if (panel && panel->is_progress_executing_now()) scene[from].Delete();
  if (auto* bar = Find<Inventory>()) {
    bar->AddObject(item, from, std::move(arrived));
    // Hint effects are removed only when there is a bar to take the item; without one they are
    // left as they are.
    session.hint_effects.DeleteHintFx();
  }
}

void Interface::InventoryItemRemove(const std::string& item) {
  if (auto* bar = Find<Inventory>()) bar->DeleteObject(item);
}

void Interface::InventoryShowObject(const std::string& item) {
  if (auto* bar = Find<Inventory>()) bar->ShowObject(item);
}

void Interface::InventoryOpen() {
  if (auto* bar = Find<Inventory>()) bar->Open();
}

// Input and visibility are switched together, so that a hidden bar does not take clicks; the fade
// applies to the visibility only.
void Interface::InventorySetUsable(bool usable, bool fade) {
  WidgetSetInput(InterfaceWidget_Inventory, usable);
  WidgetSetVisible(InterfaceWidget_Inventory, usable, fade);
}

void Interface::InventoryClose() {
  if (auto* bar = Find<Inventory>()) bar->Release();
}

void Interface::InventoryAutoHideSet(bool autohide, bool force) {
  if (auto* bar = Find<Inventory>()) bar->SetAutohide(autohide, force);
  // The lock button is told even when there is no bar.
  ButtonLockSet(autohide);
}

std::vector<std::string> Interface::InventoryItems() const {
  const auto* bar = Find<Inventory>();
  return bar ? bar->Items() : std::vector<std::string>();
}

bool Interface::InventoryAutoHideGet() const {
  const auto* bar = Find<Inventory>();
  // A missing bar counts as one that hides itself. InventoryAutoHideSave has to check for the bar
  // because of this, or it would save true over a player's choice of false.
  return !bar || bar->GetAutohide();
}

void Interface::InventoryShowAnim() {
  if (auto* bar = Find<Inventory>()) bar->ShowAnim();
}

void Interface::InventoryAutoHideSave() {
  // A replay has no bar, and must leave the player's choice alone.
  if (Find<Inventory>()) session.kx_global.inventory_autohide = InventoryAutoHideGet();
}

// Goes through InventoryAutoHideSet, so the lock button is brought in line with the saved choice
// as well as the bar.
void Interface::InventoryAutoHideLoad() {
  InventoryAutoHideSet(session.kx_global.inventory_autohide, true);
}

// ---- The close-up of a complex item ----

void Interface::ComplexInvShow(const std::string& content) {
  if (auto* close_up = Find<ComplexInv>()) close_up->Show(content);
}

void Interface::ComplexInvHide() {
  if (auto* close_up = Find<ComplexInv>()) close_up->Hide();
}

std::string Interface::GetCurrentComplexInv() const {
  const auto* close_up = Find<ComplexInv>();
  return close_up && close_up->IsOnScreen() ? close_up->GetCurrentName() : "";
}

// ---- Both hidden-object lists ----

std::string Interface::CurrentHo() const { return GetObjectName(session.room.GetCurrent()); }

// Shared start of both hidden-object lists, to be matched by EndHo. The bar loses its input in
// either case, but stays visible when hide_bar is false, which TaskPanelShow asks for when there
// is a task header.
void Interface::BeginHo(bool hide_bar) {
  WidgetSetInput(InterfaceWidget_Inventory, false);
  if (hide_bar) WidgetSetVisible(InterfaceWidget_Inventory, false, true);
  EnableZoom(true);
  // Achievements for the scene are started only on levels whose policy counts them.
  if (session.level.policy().counts_achievements) {
    session.achievements.StartHoAchievements(CurrentHo());
  }
}

// Needs no note of whether BeginHo hid the bar: BringBackBar returns at once if the bar is already
// fully shown and its alpha is at rest.
void Interface::EndHo() {
  WidgetSetInput(InterfaceWidget_Inventory, true);
  BringBackBar();
  EnableZoom(false);
}

// The bar waits, as it is, for the scene's panel to slide away under the field's edge, and only
// then fades in where the panel was, so that the two are never seen one through the other. It
// always ends fully shown.
void Interface::BringBackBar() {
  const Widget* bar = Find(InterfaceWidget_Inventory);
  if (!bar) return;
  const Obj root = bar->root();
  // Full alpha is not enough to leave the bar alone: a fade that has just begun may still be at 1,
  // and would go on to hide it.
  if (root.visible() && root.alp() >= 1 && !root.IsAnimating(Channel::kAlp)) return;
  // A hidden bar may have kept an alpha of 1 from earlier. Starting it from 0 prevents it from
  // appearing at once when it is shown.
  const double alp = root.visible() ? root.alp() : 0;
  // The first key repeats the starting alpha and so holds the bar still during the slide. A bar
  // caught at 0.4 stays at 0.4 until kPanelSlideTime, then rises to 1 over the next 0.3. The old
  // animation is stopped first, so that it does not compete with the new one.
  root.StopAnimation(Channel::kAlp)
      .SetAlp(alp)
      .Show()
      .Animate(Channel::kAlp, {{kPanelSlideTime, Ease::kLinear, alp},
                               {kPanelSlideTime + kBarFadeTime, Ease::kLinear, 1}});
}

// Holding makes the bar transparent but leaves it visible and its input unchanged. Letting go
// finds an alpha of 0 and so runs the full wait and fade of BringBackBar.
void Interface::HoldBarDown(bool hold) {
  if (!hold) return BringBackBar();
  if (const Widget* bar = Find(InterfaceWidget_Inventory)) {
    // Without the stop, a fade already under way would raise the alpha again.
    bar->root().StopAnimation(Channel::kAlp).SetAlp(0);
  }
}

// ---- The task panel ----

void Interface::TaskPanelTaskAdd(HoTaskList& list, const std::string& key, int count, bool marked,
                                 HintGroups hint) {
  list.push_back({key, count, marked, std::move(hint)});
}

// The one place where a task's id is formed: "attic" and "coin" give "tsk_attic_coin". Showing,
// completing and unmarking must all use it, or the panel would not find the task.
std::string Interface::TaskPanelGetTaskId(const std::string& ho, const std::string& key) {
  return "tsk_" + ho + "_" + key;
}

void Interface::TaskPanelShow(HoTaskList list) {
  auto* panel = Find<TaskPanel>();
  if (!panel) return;
  auto* header = Find<TaskHeader>();
  BeginHo(/*hide_bar=*/!header);

  EventRecord& record = RecordOf(session.kx_global, CurrentHo());
  // Counts the finds still to be made over all tasks, not the tasks. Two tasks of 3 and 1, with
  // two of the first already found, give 1 + 1 = 2.
  taskpanel_countdown_ = 0;
  for (HoTask& task : list) {
    if (record.start) ApplyEarlierVisits(record, task);
    // Comes after ApplyEarlierVisits, which looks the task up by its short name; with the long one
    // no earlier find would match.
    task.name = TaskPanelGetTaskId(CurrentHo(), task.name);
    taskpanel_countdown_ += task.count;
  }
  // Set after the loop, so that the loop can still tell a first visit from a return.
  record.start = true;

  if (header) {
    header->Show();
    if (auto* bar = Find<Inventory>()) bar->ShowForTaskHeader();
  }
  panel->Show(list);
}

void Interface::TaskPanelHide() {
  auto* panel = Find<TaskPanel>();
  if (!panel) return;
  EndHo();
  if (auto* header = Find<TaskHeader>()) {
    header->Hide();
    if (auto* bar = Find<Inventory>()) bar->HideForTaskHeader();
  }
  panel->Hide();
}

// True only for a panel that counts as shown while its root is not visible; a panel that is really
// hidden, or one drawn on screen, gives false.
bool Interface::HoListIsTheScenes() const {
  const auto* panel = Find<TaskPanel>();
  return panel && panel->IsShown() && !panel->root().visible();
}

void Interface::TaskPanelTaskComplete(const std::string& ho, const std::string& key,
                                      const std::optional<std::string>& object) {
  auto* panel = Find<TaskPanel>();
  if (!panel) return;
  // Each call stands for one find, so a task with a count of 3 takes three calls. On the last one
  // the lock is set before WinScene, so it already holds when the win begins; the panel is told of
  // the find after that.
  if (--taskpanel_countdown_ == 0) {
    session.locks.LockCustom(kLastFindLock, true);
    session.hidden_objects.WinScene(ho);
  }
  panel->CompleteTask(TaskPanelGetTaskId(ho, key), object);
}

void Interface::TaskPanelTaskUnmark(const std::string& ho, const std::string& key) {
  // Changes only the panel's mark. The saved unmark entries that ApplyEarlierVisits reads are not
  // written here.
  if (auto* panel = Find<TaskPanel>()) panel->SetTaskMark(TaskPanelGetTaskId(ho, key), false);
}

void Interface::TaskPanelHoHintShow() {
  if (auto* panel = Find<TaskPanel>()) panel->ShowHoHint();
}

// ---- The item panel ----

void Interface::ItemPanelItemAdd(HoItemList& list, const std::string& key, HintGroups hint) const {
  // Without a hint of its own, the item points at the scene object named after it: "lamp" in
  // "attic" gives one group with "obj_attic_lamp". ItemPanelItemAddAny fills in no such default.
  if (hint.empty()) hint = {{"obj_" + CurrentHo() + "_" + key}};
  AddToItemList(list, key, {.hint = std::move(hint)});
}

void Interface::ItemPanelItemAddAny(HoItemList& list, const std::string& key,
                                    HintGroup hint_any) const {
  AddToItemList(list, key, {.hint_any = std::move(hint_any)});
}

// Looks up the short key in the record before the item gets its full name, such as
// "itm_attic_lamp". An item found on an earlier visit thus enters the list already marked.
void Interface::AddToItemList(HoItemList& list, const std::string& key, HoItem item) const {
  item.found = HoldsItem(RecordOf(session.kx_global, CurrentHo()), key);
  item.name = "itm_" + CurrentHo() + "_" + key;
  list.push_back(std::move(item));
}

void Interface::ItemPanelShow(HoItemList list) {
  auto* panel = Find<ItemPanel>();
  if (!panel) return;
  // Only items not yet found are counted: five items with two found give 3. This has to be done
  // before the list is moved into the panel.
  itempanel_countdown_ = static_cast<int>(std::ranges::count(list, false, &HoItem::found));
  BeginHo(/*hide_bar=*/true);
  panel->Show(CurrentHo(), std::move(list));
}

void Interface::ItemPanelHide() {
  auto* panel = Find<ItemPanel>();
  if (!panel) return;
  EndHo();
  panel->Hide();
}

// Each call takes one off the countdown whatever MarkFound does, so call it once per item. Unlike
// the task panel, it marks the item before the win starts and takes the scene from the current
// room.
void Interface::ItemPanelItemRemove(const std::string& silhouette) {
  auto* panel = Find<ItemPanel>();
  if (!panel) return;
  panel->MarkFound(silhouette);
  if (--itempanel_countdown_ == 0) session.hidden_objects.WinScene(CurrentHo());
}

void Interface::ItemPanelHoHintShow() {
  if (auto* panel = Find<ItemPanel>()) panel->ShowHoHint();
}

void Interface::ItemShowObject(const std::string& silhouette) {
  if (auto* panel = Find<ItemPanel>()) panel->ShowObject(silhouette);
}

// The panel decides by itself whether the scene is complete; the countdown kept here is not
// consulted.
void Interface::ItemPanelTryToComplete() {
  if (auto* panel = Find<ItemPanel>()) panel->TryCompleteHo();
}

}  // namespace ashenveil
