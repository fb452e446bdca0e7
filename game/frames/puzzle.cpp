/*
 * Keeps what puzzles share: they are built once, won once, and refuse buttons and presses after
 * the win. Load builds the objects first, then restores into them the state that Store keeps in
 * the record of the win event. Win hands control to the callback set by the place.
 */
#include "game/frames/puzzle.h"

#include <utility>

#include "game/rules/animations.h"
#include "game/rules/cursors.h"
#include "game/rules/locks.h"
#include "game/rules/sounds.h"
#include "game/shell/level.h"
#include "game/state/saved_state.h"

namespace ashenveil {

void Puzzle::Load() {
  if (std::exchange(loaded_, true)) return;
  Build();
  // Restore gets a copy because it may call Store, as BoardPuzzle does for a saved start board,
  // and that replaces the record being read.
  Restore(Value(session.kx_global.Current().events["win_" + name_].state));
}

bool Puzzle::TakesButtons() const { return loaded_ && !won_ && !session.locks.locked(); }

void Puzzle::PressReset() {
  if (TakesButtons()) Reset();
}

void Puzzle::PressSkip() {
  if (TakesButtons()) Skip();
}

void Puzzle::Store(Value state) {
  session.kx_global.Current().events["win_" + name_].state = std::move(state);
}

bool Puzzle::replayed() const { return session.level.policy().leads_back(); }

void Puzzle::Win() {
  // The flag is set before the callback runs, so a second call from within it does nothing.
  if (!std::exchange(won_, true)) win_();
}

void Puzzle::BeginFlourish() {
  if (!won_ && flourish_) flourish_();
}

void Puzzle::Hold(double seconds, Callback then) { Hold(Steps().Wait(seconds), std::move(then)); }
void Puzzle::Hold(const Steps& steps, Callback then) {
  Locked(steps, std::move(then)).Apply(session);
}
void Puzzle::Sfx(const std::string& sound) { session.sounds.SoundSfx(sound); }

void Puzzle::Control(const Obj& object, Callback press, const std::string& light,
                     double light_alpha, double seconds) {
  Control(object, std::move(press), [=, this](bool over) {
    if (!light.empty()) session.anim.Light(light, over, light_alpha, seconds);
  });
}

void Puzzle::Control(const Obj& object, Callback press, std::function<void(bool over)> hover) {
  const auto point = [this, hover = std::move(hover)](bool over) {
    // The cursor is set before hover runs, which lets hover choose another.
    session.cursors.ShCur(over ? CURSOR_HAND : CURSOR_DEFAULT);
    hover(over);
  };
  object.SetInput(true).OnEnter([point] { point(true); }).OnLeave([point] { point(false); });
  object.OnDown([this, press = std::move(press)] {
    // The win is tested at each press, so handlers bound earlier go quiet after it, while hovering
    // still works.
    if (!won_ && press) press();
  });
}

Obj Puzzle::Own(const std::string& prefix, const std::string& subject) const {
  return scene[prefix + "_" + name_ + "_" + subject];
}

Obj Puzzle::Own(const std::string& prefix, const std::string& subject, int number) const {
  return Own(prefix, subject + "_" + std::to_string(number));
}

}  // namespace ashenveil
