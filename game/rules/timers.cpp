/*
 * Runs an action once after a delay, on a shared holder object or on a timer object of its own
 * name.
 */
#include "game/rules/timers.h"

namespace ashenveil {
namespace {

constexpr char kTimerHolder[] = "cmn_timers";

}  // namespace

void Timers::StartTimer(double seconds, Callback action) {
  scene[kTimerHolder].After(seconds, std::move(action));
}

void Timers::StartTimer(const std::string& name, double seconds, Callback action) {
  const Obj timer = scene.Create(name, Kind::kTimer, kTimerHolder);
  timer.StartTimer(seconds, [timer, action = std::move(action)] {
    // Goes first, so that an action which starts a timer of this name keeps the new one.
    timer.Delete();
    if (action) action();
  });
}

}  // namespace ashenveil
