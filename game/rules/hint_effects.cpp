/*
 * Builds and clears the sparkles that point at a hint's target. HintShowAnm picks one of two
 * effects: a glow for an item in the bar, or sparks and a ring for an object in the scene. Each
 * effect hangs under one holder named after its target, so deleting the holder by name is the
 * whole clean-up. The set of targets and the newest name are kept beside the scene, and
 * IsPointingAt checks both set and scene.
 */
#include "game/rules/hint_effects.h"

#include <cmath>
#include <utility>

#include "game/rules/cursors.h"
#include "game/rules/maths.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/hud_displays.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"

namespace ashenveil {
namespace {

constexpr char kSound[] = "reserved/aud_hint";
constexpr double kDepth = 1000;
constexpr double kGlowScale = 1.6;

// Six sparks spiral in from a wide circle, then a ring glows on the target.
constexpr int kSparks = 6;
constexpr double kStartRadius = 500;
constexpr double kEndRadius = 40;
constexpr double kFlight = 1;
constexpr double kFlightInCloseUp = 0.8;
constexpr double kHold = 1.5;
constexpr double kFade = 0.4;

// The glow stays full until 2.5 and is gone at 2.8, when the timer removes its holder.
constexpr double kItemHold = 2.5;
constexpr double kItemEnd = 2.8;

std::string HolderName(const std::string& target) { return "obj_hint_" + target; }
std::string ItemTimerName(const std::string& item) { return "tmr_inv_" + item; }

// Spreads six points evenly around the centre: index 0 at radius 500 gives (500, 0), and index 1
// at radius 40 gives about (20, 34.6).
Vec GetCircleCoord(int index, double radius) {
  const double angle = kFullTurn * index / kSparks;
  return Vec{std::cos(angle), std::sin(angle)} * radius;
}

}  // namespace

void HintEffects::Init() {
  session.news.room_entered.Listen([this](const std::string&) { DeleteHintFx(); });
  session.news.subroom_changed.Listen([this](const std::string& subroom) {
    // An empty name, with no close-up shown, leaves the effects running.
    if (!subroom.empty()) DeleteHintFx();
  });
  engine.actions.Add("common_impl.HintShowAnm", [this](const Value& args) {
    HintShowAnm(args.At(0).AsString(), args.At(1).AsBool());
  });
  engine.actions.Add("common_impl.DeleteHintFx", [this](const Value&) { DeleteHintFx(); });
}

void HintEffects::HintShowAnm(const std::string& target, bool in_complex) {
  if (IsPointingAt(target) || !scene.Exists(target)) return;
  if (session.sounds.SoundSfxTick(kSound)) session.sounds.SoundSfx(kSound);

  HintShowAnimEnd(target);  // an older effect that a clearing spared
  // Must follow HintShowAnimEnd, which erases the target from this set.
  show_hint_.insert(target);
  newest_ = target;
  if (target.starts_with("inv_") || target == obj_simon_cursor_drag) {
    CreateInvHintPartSys(target);
  } else {
    CreateHintObj(target, Carrier(in_complex));
  }
}

// Only the newest effect loses its holder; older ones are forgotten and play out. After a hint to
// use an item, the sparks on the place go at once while the glow on the item waits for its timer.
void HintEffects::DeleteHintFx() {
  HintShowAnimEnd(std::exchange(newest_, ""));
  show_hint_.clear();
  dialog.clear();
}

void HintEffects::HintShowAnimEnd(const std::string& target) {
  scene.Maybe(HolderName(target)).Delete();
  // A timer left from an earlier effect would otherwise cut short a new one on the same item.
  session.timers.Cancel(ItemTimerName(target));
  show_hint_.erase(target);
}

bool HintEffects::IsPointingAt(const std::string& target) const {
  // The holder can go together with its parent while the name stays in the set, so both are
  // checked.
  return show_hint_.contains(target) && scene.Exists(HolderName(target));
}

std::string HintEffects::Carrier(bool in_complex) const {
  if (in_complex) return "int_complex_inv_impl";
  const std::string room = session.room.GetCurrent();
  const std::string close_up = session.navigation.GetCurrentSubRoom();
  // The close-up carries the effect only when it takes input and the room doesn't; otherwise the
  // room does.
  return !scene[room].input() && scene[close_up].input() ? close_up : room;
}

Obj HintEffects::CreateHolder(const std::string& target, const std::string& parent) {
  // Drawn high above its siblings, and without input so that clicks still reach the target.
  return scene.Create(HolderName(target), Kind::kHolder, parent).SetZ(kDepth).SetInput(false);
}

void HintEffects::CreateHintObj(const std::string& target, const std::string& carrier) {
  // The frame lies over the close-up and outside its crop, so its button carries the effect itself.
  const bool on_frame = target == kFrameCloseButton;
  const std::string& parent = on_frame ? target : carrier;
  const double flight = parent.starts_with("zz_") ? kFlightInCloseUp : kFlight;
  // The holder lives inside its parent, so the target's place on screen is converted to the
  // parent's coordinates.
  const Vec centre = scene[parent].ToLocal(scene[target].ScreenCentre());

  const Obj holder = CreateHolder(target, parent).SetPos(centre);
  for (int i = 1; i <= kSparks; ++i) CreateSinglePartySys(target, i, flight);
  // The half turn of the holder bends the sparks' straight paths into spirals. With a flight of 1
  // the effect is full at 0.4, starts to fade at 2.5 and ends at 2.9; in a close-up with 0.8 the
  // last two are 2.3 and 2.7.
  holder.TurnTo(-kPi, flight)
      .After(kFlight,
             [this, target, holder] {
               CreateGlow("pfx_hint_" + target + "_center", "fx_hint_ring", holder);
             })
      .Animate(Channel::kAlp,
               {{0, Ease::kLinear, 0},
                {kFade, Ease::kLinear, 1},
                {flight + kHold, Ease::kLinear, 1},
                {flight + kHold + kFade, Ease::kLinear, 0}},
               [this, target] { HintShowAnimEnd(target); });
}

void HintEffects::CreateSinglePartySys(const std::string& target, int index, double flight) {
  const Obj spark = scene.Create("pfx_hint_" + target + "_" + std::to_string(index),
                                 Kind::kParticles, HolderName(target));
  spark.SetRes("fx_hint01")
      .SetPos(GetCircleCoord(index - 1, kStartRadius))
      .StartParticles()
      .MoveTo(GetCircleCoord(index, kEndRadius), flight, Ease::kDecelerate,
              [spark] { spark.StopEmitting(); });
}

void HintEffects::CreateGlow(const std::string& name, const std::string& effect,
                             const Obj& holder) {
  scene.Create(name, Kind::kParticles, holder.name())
      .SetRes(effect)
      .SetScale(kGlowScale)
      .StartParticles();
}

void HintEffects::CreateInvHintPartSys(const std::string& item) {
  // The bar is opened and brought to the item first, since the glow hangs on the item itself.
  session.item_display.InventoryOpen();
  session.item_display.InventoryShowObject(item);
  const Obj holder = CreateHolder(item, item);
  CreateGlow("pfx_hint_" + item, "fx_hint_inventory", holder);
  holder.Animate(Channel::kAlp, {{kItemHold, Ease::kLinear, 1}, {kItemEnd, Ease::kLinear, 0}});
  // Timed apart from the item, which may leave the scene meanwhile.
  session.timers.StartTimer(ItemTimerName(item), kItemEnd, [this, item] { HintShowAnimEnd(item); });
}

}  // namespace ashenveil
