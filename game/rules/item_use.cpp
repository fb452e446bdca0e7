/*
 * Decides what a dropped inventory item does. UseItem tries the targets of pending events, then
 * the gates that lead to them, then the chapter's near misses in use_add, and the first match ends
 * the search. If nothing matches, the item is calmed and a general remark is shown. Both target
 * searches share IsDroppedOn, which picks the test for a scene or for an open complex item.
 */
#include "game/rules/item_use.h"

#include <algorithm>

#include "game/rules/maths.h"
#include "game/rules/progress.h"
#include "game/rules/remarks.h"
#include "game/rules/sounds.h"
#include "game/shell/hud_displays.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/subroom_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr int kWrongApplyRemarks = 4;

}  // namespace

void ItemUse::Init() {
  engine.actions.Add("common_impl.UseItem",
                     [this](const Value& args) { UseItem(args.At(0).AsString()); });
  engine.actions.Add("common_impl.WrongApply", [this](const Value&) { WrongApply(); });
}

void ItemUse::UseItem(const std::string& item) {
  // While locked, or while a close-up is moving, no target is even tried: the drop goes straight
  // to the wrong sound and remark.
  const bool refused = UseItemLock || session.subroom.IsAnim();
  if (!refused && (TryPendingUses(item) || TryWrongUses(item))) return;
  session.sounds.SoundSfx("reserved/aud_wrong_apply");
  UseItemWrong(item);
}

void ItemUse::UseItemWrong(const std::string& item) {
  Calm(item);
  WrongApply();
}

void ItemUse::WrongApply() {
  // A reference into the saved state, so the new number is remembered for the next draw. After 2
  // the draw gives 1, 3 or 4, and a 3 shows "wrongapply_3".
  int& last = session.kx_global.wrongapply;
  last = DrawAnother(engine.random, kWrongApplyRemarks, last);
  session.remarks.ShowBbt("wrongapply_" + std::to_string(last));
}

bool ItemUse::ApplyCheck(const std::string& item, const std::string& place, bool in_subroom) const {
  return scene.Maybe(place).input() && session.navigation.ApplyObj(item, place, in_subroom);
}

bool ItemUse::ObjIntersectCheck(const std::string& item, const std::string& place) const {
  // Both the place and the complex item named by its piece 1 must take input before the overlap
  // counts.
  return scene.Maybe(place).input() && scene.Maybe("inv_complex_" + NamePiece(place, 1)).input() &&
         scene[item].Overlaps(place);
}

bool ItemUse::ProcessMultiUseAll(const std::string& item, const std::string& tail) {
  // Stripping and adding the prefix again makes "carrot" and "inv_carrot" the same item.
  const std::string object = "inv_" + BareItemName(item);
  const EventList uses = UsesOf(object);
  // The current use counts as met even if it isn't marked yet. With uses a (met) and b, tail "b"
  // removes the item and answers true. An item with one use or none is removed too, but answers
  // false, so false doesn't mean that it stayed.
  const bool used_up = std::ranges::all_of(uses, [&](const std::string& event) {
    return event == "use_" + tail || session.progress.IsMet(event);
  });
  if (used_up) session.item_display.InventoryItemRemove(object);
  return used_up && uses.size() > 1;
}

std::vector<std::string> ItemUse::UsesOf(const std::string& item) const {
  EventList uses;
  for (const auto& [event, record] : session.progress.hint()) {
    if (record.type == HintType::kUse && record.inv_obj == item) uses.push_back(event);
  }
  return uses;
}

// Where a drop touches both a target and a gate, the target is what the player meant.
bool ItemUse::TryPendingUses(const std::string& item) {
  const Progress& progress = session.progress;
  EventList pending = UsesOf(item);
  std::erase_if(pending, [&](const std::string& event) { return progress.IsMet(event); });

  for (const std::string& event : pending) {
    // FindHint can't fail here, since UsesOf took these names from the same hint table.
    const HintRecord& record = *progress.FindHint(event);
    if (!IsDroppedOn(item, record.use_place, record.zz, record.zz.starts_with("zz_"))) continue;
    // An empty run still counts as a completed drop, so no wrong remark follows.
    if (const Callback run = record.run) run();
    Calm(item);
    return true;
  }
  // Gates wait until every pending target has been tried, so a gate of one event can't win over
  // the target of a later one.
  return std::ranges::any_of(
      pending, [&](const std::string& event) { return TryGate(item, *progress.FindHint(event)); });
}

bool ItemUse::TryGate(const std::string& item, const HintRecord& record) {
  // With a complex item open, gates in the scene behind it don't respond.
  if (!session.item_display.GetCurrentComplexInv().empty()) return false;
  if (!scene.Maybe(record.use_place).input()) return false;
  if (!ApplyCheck(item, record.zz_gate, /*in_subroom=*/false)) return false;
  // The gate of a complex item is its icon in the bar: a drop there is forgiven, no more.
  if (record.zz.starts_with("zz_")) session.navigation.GotoSubRoom(record.zz);
  // Only the way is opened: the record's run isn't called, so the item must still be dropped on
  // its target.
  if (record.zz.starts_with("mg_")) session.navigation.GotoRoom(record.zz);
  return true;
}

bool ItemUse::TryWrongUses(const std::string& item) {
  const auto rows = use_add.find(item);
  if (rows == use_add.end()) return false;
  for (const WrongUse& row : rows->second) {
    // These rows don't say whether they belong to a close-up, so the current view decides. Their
    // order matters, as the first match wins.
    if (!IsDroppedOn(item, row.place, row.zz, session.navigation.IsInSubRoom())) continue;
    if (const auto* remark = std::get_if<std::string>(&row.reaction)) {
      session.remarks.ShowBbt(*remark);
    } else if (const Callback react = std::get<Callback>(row.reaction)) {
      react();
    }
    Calm(item);
    return true;
  }
  return false;
}

bool ItemUse::IsDroppedOn(const std::string& item, const std::string& place, const std::string& zz,
                          bool in_subroom) const {
  const std::string complex = session.item_display.GetCurrentComplexInv();
  // With "inv_complex_box" open, only a record whose zz is that same name can match; scene places
  // are refused.
  if (!complex.empty()) return complex == zz && ObjIntersectCheck(item, place);
  // An item's close-up that is flying away is still on screen, but could not finish an action.
  return !zz.starts_with("inv_complex_") && ApplyCheck(item, place, in_subroom);
}

// Some items move or sparkle while they are carried.
void ItemUse::Calm(const std::string& item) {
  const Obj object = scene.Maybe(item);
  if (object.kind() == Kind::kVideo) object.Pause();
  // For "inv_carrot" this is "fx_carrot".
  scene.Maybe("fx_" + BareItemName(item)).SetActive(false);
}

}  // namespace ashenveil
