/*
 * Draws each of the five drums as eight sprites on one spot, of which ShowBoard leaves one visible
 * and clickable. A click therefore lands on the symbol in view; it turns the board, redraws it and
 * then commits.
 */
#include "game/levels/level/rm_hunterhome/drum_lock.h"

#include "game/rules/hint_effects.h"

namespace ashenveil {

void DrumLock::Build() {
  for (int drum = 0; drum < DrumBoard::kDrums; ++drum) {
    for (int symbol = 1; symbol <= DrumBoard::kSymbols; ++symbol) {
      Control(Symbol(drum, symbol), [=, this] { Turn(drum); });
    }
  }
}

void DrumLock::ShowBoard() {
  for (int drum = 0; drum < DrumBoard::kDrums; ++drum) {
    for (int symbol = 1; symbol <= DrumBoard::kSymbols; ++symbol) {
      const bool shown = board.state[drum] == symbol;
      Symbol(drum, symbol).SetAlp(shown ? 1 : 0).SetInput(shown);
    }
  }
}

void DrumLock::Start() { scene[kHolder].StopAnimations().SetScale(1).SetAlp(1).SetInput(true); }

void DrumLock::FadeIn() {
  constexpr double kStartScale = 0.9;
  const Obj holder = scene[kHolder];
  holder.SetInput(false).SetAlp(0).SetScale(kStartScale).ScaleTo(1, kFade);
  // Input comes back only in the callback of the fade, so no drum can be turned while the lock is
  // still appearing.
  holder.FadeTo(1, kFade, Ease::kLinear, [holder] { holder.SetInput(true); });
}

void DrumLock::PointAtWrongDrum() {
  // Drums count from 0 and slots from 1: with the first two right, FirstWrongDrum gives 2 and the
  // hint points at slot 3.
  session.hint_effects.HintShowAnm(Own("obj", "slot", board.FirstWrongDrum() + 1).name());
}

void DrumLock::Turn(int drum) {
  Sfx("aud_clk_chip1");
  board.Turn(drum);
  ShowBoard();
  Commit();
}

Obj DrumLock::Symbol(int drum, int symbol) const {
  return Own("spr", "cell_" + std::to_string(drum + 1), symbol);
}

}  // namespace ashenveil
