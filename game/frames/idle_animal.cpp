/*
 * Keeps an animal moving in a loop: Wait starts a timer, its end calls Cross, and the end of the
 * clip calls Wait again.
 */
#include "game/frames/idle_animal.h"

#include "game/rules/timers.h"

namespace ashenveil {

void IdleAnimal::Start() {
  // A restart first cancels the pending timer.
  Stop();
  Wait(habits_.first_delay);
}

void IdleAnimal::Stop() {
  session.timers.Cancel(habits_.timer);
  scene[habits_.object].Pose("", 0);
}

int IdleAnimal::Draw(Range range) { return engine.random.Int(range.min, range.max); }

void IdleAnimal::Wait(Range seconds) {
  session.timers.StartTimer(habits_.timer, Draw(seconds), [this] { Cross(); });
}

void IdleAnimal::Cross() {
  const Obj animal = scene[habits_.object];
  if (habits_.height) animal.SetY(Draw(*habits_.height));
  animal.Play(engine.random.Pick(habits_.clips), [this] { Wait(habits_.pause); });
}

}  // namespace ashenveil
