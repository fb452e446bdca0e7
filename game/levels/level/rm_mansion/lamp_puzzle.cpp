/*
 * Shows the moves of a LampBoard as fading and blinking sprites. Press lets the board decide the
 * outcome first, and the fades then read the new state, so the two cannot be swapped. A miss holds
 * back its fade and save until the flash is over, while the last pair and a skip both end in
 * BlinkAndWin.
 */
#include "game/levels/level/rm_mansion/lamp_puzzle.h"

namespace ashenveil {
namespace {

constexpr double kLitAlpha = 0.25;
constexpr double kFade = 0.3;
constexpr double kAfterFade = 0.31;
constexpr double kFlashBeat = 0.2;
constexpr double kResetTime = 1.5;

// Keys that go up to `peak` and down again, a beat each way.
Keys Blinks(int count, double beat, double peak) {
  // Blinks(2, 0.2, 1) gives 1 at 0.2 and 0.6 s, and 0 at 0.4 and 0.8 s: odd beats reach the peak,
  // even ones return to zero.
  Keys keys;
  for (int i = 1; i <= 2 * count; ++i) keys.emplace_back(i * beat, Ease::kLinear, i % 2 * peak);
  return keys;
}

}  // namespace

Obj LampPuzzle::Part(const std::string& part, int lamp) const {
  // Lamp 5 is member 2 of pair 3.
  return Own("spr", part + "_" + std::to_string(lamp / 2 + 1), lamp % 2 + 1);
}

void LampPuzzle::Build() {
  for (int lamp = 0; lamp < LampBoard::kLamps; ++lamp) {
    Control(Part("light", lamp), [this, lamp] { Press(lamp); });
  }
}

void LampPuzzle::ShowBoard() {
  for (int lamp = 0; lamp < LampBoard::kLamps; ++lamp) {
    const double lit = board.IsLit(lamp) ? 1 : 0;
    Part("light", lamp).SetAlp(lit * kLitAlpha).SetInput(!board.IsFound(lamp));
    Part("color", lamp).SetAlp(lit);
    Part("smallcolor", lamp).SetAlp(lit);
  }
}

void LampPuzzle::Press(int lamp) {
  Sfx("aud_clk_mmg_shoeshelf_mansion");
  // Read this before board.Press, which clears the waiting lamp.
  const int first = board.pending.value_or(lamp);
  switch (board.Press(lamp)) {
    case LampBoard::Outcome::kMatched: return Match(first, lamp);
    case LampBoard::Outcome::kMissed: return Miss(first, lamp);
    case LampBoard::Outcome::kLit:
    case LampBoard::Outcome::kPutOut: break;
  }
  FadeToBoard(lamp);
  Save();
  Hold(kAfterFade);
}

void LampPuzzle::Match(int first, int second) {
  Part("light", first).SetInput(false);
  Part("light", second).SetInput(false);
  FadeToBoard(second);
  if (!board.Solved()) return Save();
  BeginFlourish();
  Hold(kFade, [this] { BlinkAndWin(); });
}

void LampPuzzle::Miss(int first, int second) {
  const Keys flash = Blinks(2, kFlashBeat, 1);
  Part("smallcolor", first).SetAlp(0);
  Part("color", second).Animate(Channel::kAlp, flash);
  // The board has already dropped the first lamp, but its light and colour stay on through the 0.8
  // s flash and fade here.
  const auto put_out = [this, first] {
    FadeToBoard(first);
    Save();
  };
  Hold(Steps().Wait(flash.back().time).Do(put_out).Wait(kAfterFade));
}

void LampPuzzle::FadeToBoard(int lamp) {
  const double lit = board.IsLit(lamp) ? 1 : 0;
  Part("light", lamp).FadeTo(lit * kLitAlpha, kFade);
  Part("color", lamp).FadeTo(lit, kFade);
  Part("smallcolor", lamp).SetAlp(lit);
}

void LampPuzzle::Reset() {
  Sfx("aud_reset_mmg_shoeshelf_mansion");
  StartOver();
  for (int lamp = 0; lamp < LampBoard::kLamps; ++lamp) {
    FadeToBoard(lamp);
    Flicker(lamp);
  }
  // ShowBoard settles the lights after the flicker and lets lamps that had been found take clicks
  // again.
  Hold(kResetTime, [this] { ShowBoard(); });
}

// Each pair lags by its own amount, and no two peaks are alike.
void LampPuzzle::Flicker(int lamp) {
  const int pair_number = lamp / 2 + 1;
  Keys keys = Blinks(2, kFade, 0.5);
  for (Key& key : keys) {
    // The lag is 0.15 s for pair 1 and 0.03 s for pair 5. The last key falls at 1.35 s at the
    // latest, within kResetTime.
    key.time += 0.15 / pair_number;
    key.value = key.value * engine.random.Real(0.5, 1);
  }
  Part("light", lamp).Animate(Channel::kAlp, keys);
}

void LampPuzzle::BlinkAndWin() {
  for (int lamp = 0; lamp < LampBoard::kLamps; ++lamp) {
    Part("color", lamp).FadeTo(1, kFade);
    Part("light", lamp).Animate(Channel::kAlp, Blinks(3, kFade, kLitAlpha));
  }
  Win();
}

}  // namespace ashenveil
