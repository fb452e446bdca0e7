/*
 * Moves a close-up through the phases empty, opening, open and closing, and runs a navigation hook
 * at each step. `Open` freezes the current room and attaches the close-up to the layer, `FlyIn`
 * and `FlyOut` start the animations, and their end callbacks enter the next phase. `current_` and
 * `start_` last for the whole visit, because the way out ends where the way in began. The room
 * gets its activity and input back at the very end of closing.
 */
#include "game/shell/subroom_switcher.h"

#include "engine/preload.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char BLACK[] = "spr_subroom_black_screen";
constexpr double kDarkness = 0.8;
constexpr double kFlightTime = 0.5;
constexpr double kDepth = 1;  // in front of the darkening screen

// `end` hangs on the alpha channel alone, so the alpha track must run as long as the other two.
void Fly(const Obj& subroom, const CloseUpFlight& flight, Callback end) {
  subroom.Animate(Channel::kPos, flight.pos)
      .Animate(Channel::kScale, flight.scale)
      .Animate(Channel::kAlp, flight.alp, std::move(end));
}

}  // namespace

bool SubroomSwitcher::Open(const std::string& subroom, Vec start, Vec end) {
  if (phase_ != Phase::kEmpty || !scene.Exists(subroom)) return false;
  phase_ = Phase::kOpening;
  current_ = subroom;
  start_ = start;
  PreloadPictures(engine, current_);
  session.room.SetCurrentRoomActive(false);
  session.room.SetCurrentRoomInput(false);

  scene[kSubroomLayer].Enable();
  scene[BLACK].AttachTo(kSubroomLayer);
  const Obj view = scene[current_];
  const Vec size = view.DrawBounds().Size();
  // Input stays off until `FinishOpening`, so the close-up takes no clicks in flight.
  view.SetZ(kDepth).SetInput(false).AttachTo(kSubroomLayer).SetCrop(Rect::Around({}, size));
  FlyIn(end, size);
  session.navigation.RunHook(Hook::kPreOpen, current_);
  return true;
}

void SubroomSwitcher::FlyIn(Vec end, Vec size) {
  using enum Ease;
  // Alpha reaches 1 at 0.25 s; its third key merely holds it there until 0.5 s, when position and
  // scale arrive too.
  const CloseUpFlight flight{
      .alp = {{0, kLinear, 0}, {kFlightTime / 2, kDecelerate, 1}, {kFlightTime, kLinear, 1}},
      .pos = {{0, kLinear, start_}, {kFlightTime, kDecelerate, end}},
      .scale = {{0, kLinear, 0}, {kFlightTime, kDecelerate, 1}}};
  Fly(scene[current_], flight, [this] { FinishOpening(); });
  scene[BLACK].SetAlp(0).FadeTo(kDarkness, kFlightTime);
  session.news.subroom_flying_in.Publish(current_, size, flight);
}

void SubroomSwitcher::FinishOpening() {
  phase_ = Phase::kOpen;
  scene[current_].SetInput(true);
  session.navigation.RunHook(Hook::kOpen, current_);
}

void SubroomSwitcher::Close() {
  // A close-up that is still opening may be closed; a second call during closing would run the
  // hook and start the flight again.
  if (phase_ == Phase::kEmpty || phase_ == Phase::kClosing) return;
  phase_ = Phase::kClosing;
  scene[current_].SetInput(false);
  session.navigation.RunHook(Hook::kPreClose, current_);
  FlyOut();
}

// One that is still growing has less far to go, and takes less time.
void SubroomSwitcher::FlyOut() {
  using enum Ease;
  const Obj view = scene[current_];
  // At scale 0.4 the way out takes 0.5 * 0.4 = 0.2 s.
  const double time = kFlightTime * view.scale().x;
  const CloseUpFlight flight{
      .alp = {{0, kLinear, view.alp()}, {time / 2, kLinear, view.alp()}, {time, kDecelerate, 0}},
      .pos = {{0, kLinear, view.pos()}, {time, kDecelerate, start_}},
      .scale = {{0, kLinear, view.scale()}, {time, kDecelerate, 0}}};
  Fly(view, flight, [this] { FinishClosing(); });
  scene[BLACK].FadeTo(0, time);
  session.news.subroom_flying_out.Publish(current_, flight);
}

void SubroomSwitcher::FinishClosing() {
  // The hook runs while the phase is still `kClosing`, so an `Open` called from it is refused.
  session.navigation.RunHook(Hook::kClose, current_);
  scene[current_].Detach();
  scene[BLACK].Detach();
  scene[kSubroomLayer].Disable();
  if (engine.platform.IsPhone()) engine.display.Unload(scene.PictureFiles(current_));

  // `current_` is cleared only now, since the hook, the detaching and the unloading above need the
  // name.
  phase_ = Phase::kEmpty;
  current_.clear();
  session.room.SetCurrentRoomActive(true);
  session.room.SetCurrentRoomInput(true);
}

}  // namespace ashenveil
