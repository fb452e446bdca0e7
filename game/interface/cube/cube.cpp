/*
 * Gives a casket button its look from what can be done next in the casket's room, and makes a
 * press enter that room or leave it. The look is chosen when the level has loaded and again
 * through the event queue after events done in play. Applying it sets the animation and the item's
 * mark in the bar.
 */
#include "game/interface/cube/cube.h"

#include "game/rules/complex_items.h"
#include "game/rules/cursors.h"
#include "game/rules/gates.h"
#include "game/rules/smart_hints.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/button.h"
#include "game/shell/event_queue.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kCasket[] = "anm_int_cube_button";
constexpr char kGlow[] = "anm_int_cube_button_light";
constexpr double kGuardTime = 0.05;

}  // namespace

// The base is built before casket_, so the parent's name has to be read through owner. casket_ is
// a reference into the chapter's record, which must outlive this widget.
Cube::Cube(Session& owner)
    : Widget(owner, "cube", {.parent = owner.level.chapter().casket.item}),
      casket_(owner.level.chapter().casket) {}

void Cube::Init() {
  scene["obj_int_cube_button"]
      .OnDown([this] { MouseDown(); })
      .OnEnter([this] { MouseEnterAnim(); })
      .OnLeave([this] { MouseLeaveAnim(); });
  session.queue.AddSubscriber(kLevelLoaded, [this] { Load(); });
  session.news.event_done.Listen([this](const std::string& event, DoneBy how) {
    if (how == DoneBy::kPlay) LoadAfter(event);
  });
  session.navigation.KeepUnrecorded(casket_.room);
}

void Cube::Load() {
  // look_ starts out empty, so the first call applies even a passive look. Later calls with the
  // same look change nothing and do not restart the loop.
  if (const Look look = ChooseLook(); look != look_) Apply(look);
}

void Cube::LoadAfter(const std::string& event) {
  // insert reports false for an event seen before, so a repeated event does not subscribe Load a
  // second time.
  if (!watched_.insert(event).second) return;
  for (const std::string& channel : {event, event + "_end"}) {
    session.queue.AddSubscriber(channel, [this] { Load(); });
  }
}

// The search passes over a use whose item is not at hand.
Cube::Look Cube::ChooseLook() const {
  const auto next = session.smart_hints.SmartHint_GetNearestPrg_InMgHo(casket_.room);
  // The room's winning event does not count as something to do, even if its name begins with
  // "use". Otherwise "use_key" gives kActive, "get_key" gives kOpened, and no result gives
  // kPasive.
  if (!next || *next == casket_.win) return Look::kPasive;
  return next->starts_with("use") ? Look::kActive : Look::kOpened;
}

void Cube::Apply(Look look) {
  look_ = look;
  if (look == Look::kPasive) {
    scene[kCasket].Pose("cube_pasive", 0);
  } else {
    scene[kCasket].Loop(look == Look::kActive ? "cube_active" : "cube_opened");
  }
  session.complex_items.CheckInvPlusOnOff(casket_.item, look != Look::kPasive);
}

bool Cube::InCube() const { return session.room.GetCurrent() == casket_.room; }

void Cube::GoIn() {
  // Tested before InCube, so a second call while the timer runs cannot turn an entry straight into
  // an exit.
  if (!PassGuard("int_cube_go_in_lock")) return;
  if (InCube()) return GoOut();
  session.navigation.CloseViews();
  session.navigation.VisitRoom(casket_.room);
}

void Cube::GoOut() { session.gates.LeaveUnrecordedRoom(); }

bool Cube::PassGuard(const std::string& timer) {
  if (session.timers.IsRunning(timer)) return false;
  session.timers.StartTimer(timer, kGuardTime);
  return true;
}

void Cube::MouseDown() {
  session.sounds.SoundSfx("aud_clk_menu");
  GoIn();
}

void Cube::MouseEnterAnim() {
  if (look_.value_or(Look::kPasive) == Look::kPasive) return;
  session.cursors.SetCursor(CURSOR_HAND);
  FadeGlow(scene[kGlow].Loop("light"), true);
}

// Whatever the look: it may have turned passive under the pointer.
void Cube::MouseLeaveAnim() {
  session.cursors.SetCursor(CURSOR_DEFAULT);
  const Obj glow = scene[kGlow];
  // The time shrinks with the glow's strength: at alpha 0.5 the fade takes half of
  // MOUSE_OVER_ANIM_TIME. The loop stops only once the glow is gone.
  glow.FadeTo(0, glow.alp() * MOUSE_OVER_ANIM_TIME, Ease::kAccelerate, [glow] { glow.Stop(); });
}

}  // namespace ashenveil
