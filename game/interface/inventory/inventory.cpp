/*
 * Keeps the carried items in a strip of slots, flies new ones in from the scene and slides the
 * whole bar up and down. Opening goes through Show, which checks the flags that hold the bar open.
 * Closing is indirect: Hide only starts a short timer, and StartHide weighs the same kind of flags
 * when it ends. Flights are counted, so the bar stays up until the last one lands. The task header
 * bypasses Show and moves the bar itself.
 */
#include "game/interface/inventory/inventory.h"

#include <algorithm>

#include "game/interface/interface.h"
#include "game/interface/taskheader/shelf.h"
#include "game/rules/sounds.h"
#include "game/shell/messages.h"
#include "game/shell/names.h"

namespace ashenveil {
namespace {

constexpr char kBackground[] = "spr_int_inventory";
constexpr char kHandle[] = "spr_int_inventory_header";
constexpr char kFairies[] = "obj_int_inventory_fairy";
constexpr char kRemovedItems[] = "int_inventory_items_hub";
// Shared by Hide, which starts it, and MoveObjects, which stops it, so the order of those two
// calls matters.
constexpr char kHideCheckTimer[] = "tmr_int_inventory_items_move";
constexpr char kAutoCloseTimer[] = "int_inventory_timer_active_portable";

constexpr double ITEM_SCALE = 0.85;
constexpr double ITEM_SCALE_FOCUS = 0.95;
constexpr double kShelfItemScale = 0.7;
constexpr double kShelfFocusScale = 0.8;
constexpr double HIDE_POS_Y = 802;
constexpr double SHOW_ANIM_TIME = 0.4;
constexpr double kHideCheckDelay = 0.1;
constexpr double kAutoCloseTime = 10;
constexpr double kSlideSoundFade = 0.5;

constexpr double kFlyInTime = 0.5;
constexpr double kFlyInArc = 90;
constexpr double kLandedSize = 85;

// A bar that hides itself reaches higher, so that it can be pressed while it is down.
constexpr Rect kAutohideArea{-380, -60, 760, 150};
constexpr Rect kPinnedArea{-374, -22, 742, 102};

// The scale at which an object fits a slot. Small things keep their size.
double ScaleToFit(const Obj& object) {
  // The edges are measured on screen, so the scales of the parents count. With kLandedSize among
  // the maxima the result never exceeds 1: 170 by 100 gives 85 / 170 = 0.5, while 40 by 60 gives
  // 85 / 85 = 1.
  const Rect bounds = object.DrawBounds();
  const double across = (object.ToScreen({bounds.w, 0}) - object.ScreenPos()).Length();
  const double down = (object.ToScreen({0, bounds.h}) - object.ScreenPos()).Length();
  return kLandedSize / std::max({across, down, kLandedSize});
}

}  // namespace

Inventory::Inventory(Session& owner)
    : Widget(owner, "inventory"),
      slots_(owner, {.widget = "int_inventory",
                     .item_scale = HasShelf(owner) ? kShelfItemScale : ITEM_SCALE,
                     .focus_scale = HasShelf(owner) ? kShelfFocusScale : ITEM_SCALE_FOCUS,
                     .on_arrow = [this](Side side) { ArrowClick(side); },
                     .on_return = [this] { Release(); }}) {}

void Inventory::Init() {
  slots_.Init();
  skin().SetY(HIDE_POS_Y);
  // With a shelf the bar opens under the pointer and is released when that leaves; without one it
  // takes a press.
  if (HasShelf(session)) {
    scene[kBackground].OnEnter([this] { Open(); }).OnLeave([this] { Release(); });
  } else {
    scene[kBackground].OnDown([this] { Show(true); });
  }
  Change_Inputrect(is_autohide_);
  // The message changes only the pressable area and the handle. The flag that StartHide obeys is
  // set by SetAutohide.
  Subscribe(Event_Inventory_Lock_Change,
            [this](const Value& params) { Change_Inputrect(params["changeto"].AsBool()); });
  ObeyLayerCommands(Command_Inventory_DecreaseZ, Command_Inventory_IncreaseZ);
}

// ---- Items ----

void Inventory::AddObject(const std::string& item, const std::string& from, Callback arrived) {
  // A scene object flies in once in the bar's lifetime. A repeated call for it is dropped whole,
  // and its `arrived` does not run.
  if (flown_in_.contains(from)) return;
  // While a level loads the source is removed first, so nothing flies and the item is in its slot
  // at once.
  if (engine.level_loading()) scene[from].Delete();
  const bool flies = scene[from].SetInput(false).Exists();

  if (!slots_.Contains(item)) {
    slots_.Append(item);
    // A new item stays unseen in its slot until FlyIn lands and shows it. An item already in the
    // bar is left as it is, since only a further part is coming.
    slots_.Sub(item).SetVisible(!flies);
  }
  slots_.ScrollTo(item);
  if (flies) {
    FlyIn(item, from, arrived ? HoldSlotUntil(item, std::move(arrived)) : Callback());
  } else if (arrived) {
    arrived();
  }
  // This has to follow FlyIn, whose raised flight count is what lets a self-hiding bar open. On an
  // open bar it starts the hide timer, which MoveObjects then stops.
  Show(false);
  MoveObjects();
}

// An item that is still being put together must not be picked up.
Callback Inventory::HoldSlotUntil(const std::string& item, Callback arrived) {
  // Several parts may be in the air at once. With two, the first landing takes the count from 2 to
  // 1 and the slot stays deaf; the second takes it to 0 and frees it. The entry stays in the map
  // at 0.
  ++awaited_flights_[item];
  slots_.Hub(item).SetInput(false);
  return [this, item, arrived = std::move(arrived)] {
    if (--awaited_flights_[item] == 0) slots_.Hub(item).SetInput(true);
    // The item may have been deleted during the flight, and then `arrived` is skipped.
    if (slots_.Contains(item)) arrived();
  };
}

void Inventory::FlyIn(const std::string& item, const std::string& from, Callback arrived) {
  flown_in_.insert(from);
  ++flights_in_;
  session.sounds.SoundSfx("reserved/aud_get_inv_sfx");

  const Obj picture = scene[from];
  // The soft patch it lay on stays where it was, and goes.
  scene.Maybe(from + "_contact").Delete();
  const std::string name = scene.FreshName("fly_int_inventory_" + GetObjectName(item) + "_");
  // The carrier stands at the centre of the picture, so the flight moves and scales it about that
  // point and not about its own origin.
  const Obj carrier = scene.Create(name, Kind::kHolder, int_top);
  carrier.SetInput(false).SetPos(picture.ToScreen(picture.DrawBounds().Centre()));
  picture.MoveInto(name).Show();

  const Flight flight{.target = slots_.Sub(item).name(),
                      .seconds = kFlyInTime,
                      .end_scale = ScaleToFit(picture),
                      .arc = kFlyInArc};
  // The count falls after `arrived`, so anything that it calls still finds a flight under way.
  // Hide comes last, because StartHide would refuse while the count is above zero.
  carrier.Fly(flight, [this, item, carrier, arrived = std::move(arrived)] {
    carrier.Delete();
    slots_.Sub(item).Show();
    if (arrived) arrived();
    --flights_in_;
    Hide();
  });
}

void Inventory::DeleteObject(const std::string& item) {
  if (!slots_.Contains(item)) return;
  // The pointer's hold ends with the item that it was carrying.
  if (slots_.carried() == item) is_mouse_over_inventory_ = false;
  slots_.Remove(item);
  // The object is parked and not deleted, so its name stays valid in the scene.
  scene[item].AttachTo(kRemovedItems);
  MoveObjects();
  // MoveObjects stops the hide timer, so Hide has to come after it or the request would be lost.
  Hide();
}

void Inventory::ShowObject(const std::string& item) {
  if (slots_.ScrollTo(item)) MoveObjects();
}

std::optional<Vec> Inventory::SlotOf(const std::string& item) const {
  if (!slots_.Contains(item)) return std::nullopt;
  return slots_.Hub(item).ScreenPos();
}

std::optional<int> Inventory::InventoryItemAddFly(const std::string& item) const {
  const auto found = awaited_flights_.find(item);
  if (found == awaited_flights_.end()) return std::nullopt;
  return found->second;
}

void Inventory::ArrowClick(Side side) {
  // While the slots move, Scroll is not even called, so a quick second click turns no page.
  if (slots_.IsMoving() || !slots_.Scroll(side)) return;
  session.sounds.SoundSfx("reserved/aud_inv_next_stuff");
  MoveObjects();
}

void Inventory::MoveObjects() {
  scene[kHideCheckTimer].StopTimer();  // the player should see what moves
  if (engine.level_loading()) {
    slots_.RelayoutAtOnce();
  } else {
    slots_.Relayout();
  }
}

// ---- Opening and closing ----

void Inventory::Show(bool by_pointer) {
  is_mouse_over_inventory_ = by_pointer;
  // Pressing an open bar also lands here: Release clears the flag just set, and the bar goes down
  // unless something else holds it.
  if (is_inventory_opened_ || !(by_pointer || !is_autohide_ || is_held_for_tip_ || IsAnyFlying())) {
    Release();
    return;
  }
  is_inventory_opened_ = true;
  scene[kBackground].SetInput(false);
  StartAutoCloseTimer();
  Slide(true);
}

void Inventory::Open() {
  if (!is_inventory_opened_) return Show(true);
  is_mouse_over_inventory_ = true;
  StartAutoCloseTimer();
}

void Inventory::Hide() {
  // Nothing is decided yet. StartHide reads the flags after the delay, so a pointer that comes
  // back in time keeps the bar up.
  scene[kHideCheckTimer].StartTimer(kHideCheckDelay, [this] { StartHide(); });
}

void Inventory::Release() {
  is_mouse_over_inventory_ = false;
  Hide();
}

void Inventory::LeaveButton() {
  const bool moving = skin().IsAnimating(Channel::kPosY);
  if (moving && scene[kBackground].Covers(engine.input.pointer())) return;
  Release();
}

void Inventory::StartHide() {
  const bool held = !is_autohide_ || is_opened_for_taskheader_ || is_held_for_tip_ ||
                    is_mouse_over_inventory_ || IsAnyFlying();
  if (held || !is_inventory_opened_) return;
  // A bar that opens under the pointer waits until that has left its items and buttons too.
  if (HasShelf(session) && scene.Maybe(engine.input.hovered()).IsUnder(root().name()))
    return Hide();
  is_inventory_opened_ = false;
  Slide(false);
}

void Inventory::StartAutoCloseTimer() {
  // The timeout gives up only the pointer's hold; a pinned bar, a tip or a flight still keeps the
  // bar open.
  scene[kAutoCloseTimer].StartTimer(kAutoCloseTime, [this] { Release(); });
}

void Inventory::SetAutohide(bool on, bool force) {
  is_autohide_ = on;
  // Without `force` only the flag changes, and the bar stays where it is.
  if (on || !force) return;
  is_inventory_opened_ = true;
  skin().StopAnimation(Channel::kPosY).SetY(SHOW_POS_Y);
  // No slide runs here to call this at its end, and a rise cut short may have left the background
  // deaf.
  FinishOpening();
}

void Inventory::TempLock(bool on) {
  // The flag goes first, as it is what lets Show(false) open a self-hiding bar.
  is_held_for_tip_ = on;
  if (on) return Show(false);
  Hide();
}

void Inventory::ShowAnim() { Slide(true); }

void Inventory::Slide(bool up) {
  session.sounds.SoundSfx(up ? kSlideOpenSound : kSlideCloseSound);
  session.sounds.SoundSfxStop(up ? kSlideCloseSound : kSlideOpenSound, kSlideSoundFade);
  const Key end{SHOW_ANIM_TIME, up ? Ease::kDecelerate : Ease::kAccelerate,
                up ? SHOW_POS_Y : HIDE_POS_Y};
  skin().Animate(Channel::kPosY, {end}, [this] { FinishOpening(); });
  // This comes after Animate, because the loop goes on only while the slide is running.
  FairyAnimLoop();
}

// The background is deaf while the bar rises, so that a double click does not close it again.
void Inventory::FinishOpening() {
  // A background that already hears means there is nothing to finish, as after ShowAnim or an
  // ordinary slide down.
  if (scene[kBackground].input()) return;
  scene[kBackground].SetInput(true);
  StartAutoCloseTimer();
}

void Inventory::FairyAnimLoop() {
  const bool sliding = skin().IsAnimating(Channel::kPosY);
  scene[kFairies].SetActive(sliding);
  if (!sliding) return;
  // Only the left clip calls back; each time it ends, the loop checks the slide again and either
  // replays both or switches them off.
  scene["anm_int_inventory_fairy_left"].Play("DoAnim", [this] { FairyAnimLoop(); });
  scene["anm_int_inventory_fairy_right"].Play("DoAnim");
}

void Inventory::Change_Inputrect(bool autohide) {
  scene[kBackground].SetInputRect(autohide ? kAutohideArea : kPinnedArea);
  scene[kHandle].SetVisible(autohide);
}

void Inventory::ShowForTaskHeader() {
  is_opened_for_taskheader_ = true;
  scene[kHandle].Hide();
  is_inventory_opened_ = true;
  skin().Animate(Channel::kPosY, DipAndRiseTo(SHOW_POS_Y), [this] { FinishOpening(); });
}

void Inventory::HideForTaskHeader() {
  if (!is_opened_for_taskheader_) return;
  is_opened_for_taskheader_ = false;
  // A pinned bar counts as open and rises again; a self-hiding one goes down.
  is_inventory_opened_ = !is_autohide_;
  scene[kHandle].SetVisible(is_autohide_);
  // This may cut short a rise that had the background deaf.
  skin().Animate(Channel::kPosY, DipAndRiseTo(is_autohide_ ? HIDE_POS_Y : SHOW_POS_Y),
                 [this] { FinishOpening(); });
}

}  // namespace ashenveil
