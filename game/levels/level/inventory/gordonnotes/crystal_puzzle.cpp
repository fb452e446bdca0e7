/*
 * Runs the crystal lock in rounds: a sequence is flashed, the player's presses are passed to the
 * board, and its verdict leads to another round or to the win. The board holds the rules, while
 * this class handles glows, sounds, caps and timing. The stage is stored after a correct round
 * that is not the last; the sequence is not stored and is drawn anew.
 */
#include "game/levels/level/inventory/gordonnotes/crystal_puzzle.h"

#include "game/rules/animations.h"
#include "game/rules/complex_items.h"
#include "game/rules/locks.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

constexpr int kCrystals = CrystalBoard::kCrystals;
constexpr double kOpeningPause = 1;
constexpr double kLeadIn = 0.1;
constexpr double kShownFlash = 1;
constexpr double kPressedFlash = 0.4;
constexpr double kFlashAlpha = 0.7;
// The tint outlasts the 1 second flash, so the colour turns back to white when the glow is already
// dark. The next round waits 1.11 seconds, just past that.
constexpr double kTintTime = 1.1;
constexpr double kVerdictTime = 1.11;
constexpr double kCapFade = 0.3;
constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};
constexpr Wave kWinWave{.time = 1.2, .count = kCrystals, .overlap = 0.9};

void Flash(const Obj& glow, double seconds) {
  glow.Animate(Channel::kAlp, ThereAndBack(0, kFlashAlpha, seconds));
}

}  // namespace

void CrystalPuzzle::Build() {
  for (int crystal = 1; crystal <= kCrystals; ++crystal) {
    Control(Own("spr", "light", crystal), [this, crystal] { Press(crystal); });
  }
}

void CrystalPuzzle::Restore(const Value& saved) {
  // A missing or unusable save starts at stage 1. Stage 3 means two rounds are won, so caps 1 and
  // 2 are removed at once, without a fade.
  board_ = CrystalBoard::FromValue(saved).value_or(CrystalBoard{});
  for (int stage = 1; stage < board_.state; ++stage) {
    Cap(stage).Delete();
    BaredStone(stage).SetAlp(1);
  }
}

// While the close-up is still opening, the player would miss the first flash.
void CrystalPuzzle::Start() {
  if (session.complex_items.IsOpen()) return Demonstrate();
  Hold(kOpeningPause, [this] { Demonstrate(); });
}

void CrystalPuzzle::Skip() {
  // Fades the caps that are still on: both from stage 1, cap 2 from stage 2, none from stage 3, as
  // the last stage has no cap.
  for (int stage = board_.state; stage < CrystalBoard::kStages; ++stage) {
    Cap(stage).FadeTo(0, kCapFade);
    BaredStone(stage).FadeTo(1, kCapFade);
  }
  Win();
}

void CrystalPuzzle::Demonstrate() {
  // Each showing draws a new sequence, so a wrong answer is not followed by the same one. At stage
  // 1 it takes 0.1 + 3 × 1 = 3.1 seconds.
  board_.CreateSequence(engine.random);
  Steps steps = Steps().Wait(kLeadIn);
  for (const int crystal : board_.etalon) {
    steps.Do([this, crystal] { Ring(crystal, Own("spr", "prelight", crystal), kShownFlash); })
        .Wait(kShownFlash);
  }
  Hold(steps);
}

void CrystalPuzzle::Press(int crystal) {
  // The sequence is empty until the first showing, and a press then would have nothing to be
  // compared with.
  if (board_.etalon.empty() || session.locks.locked()) return;
  Ring(crystal, Own("spr", "light", crystal), kPressedFlash);
  // The press reaches the board after its flash, so the verdict's glow does not cut that short.
  Hold(kPressedFlash, [this, crystal] { Judge(board_.Press(crystal)); });
}

void CrystalPuzzle::Judge(CrystalBoard::Verdict verdict) {
  if (verdict == CrystalBoard::Verdict::kGoOn) return;
  // This comes before the kCorrect branch because the last correct press gives that verdict as
  // well. The stage is then 4, which has no cap to remove and cannot be read back from a save.
  if (board_.Solved()) return Win();
  if (verdict == CrystalBoard::Verdict::kCorrect) {
    Store(board_.ToValue());
    // The board has already moved on, so the finished stage is one less: after the first round
    // state is 2 and cap 1 goes.
    Cap(board_.state - 1).FadeTo(0, kCapFade);
    BaredStone(board_.state - 1).FadeTo(1, kCapFade);
    ShineAll("aud_all_crystals_shine", kGreen);
  } else {
    ShineAll("aud_all_crystals_shine1", kRed);
  }
  Hold(kVerdictTime, [this] { Demonstrate(); });
}

void CrystalPuzzle::ShineAll(const std::string& sound, Color color) {
  Sfx(sound);
  for (int crystal = 1; crystal <= kCrystals; ++crystal) {
    for (const Obj& glow : Glows(crystal)) {
      Flash(glow, kShownFlash);
      // The glow is copied into the callback, which runs after the loop has ended.
      glow.SetColor(color).After(kTintTime, [glow] { glow.SetColor({1, 1, 1}); });
    }
  }
}

void CrystalPuzzle::ShineInWave() {
  for (const char* glow : {"light", "prelight"}) {
    // The wave counts from 0, the sprites from 1.
    GlowInWave(kWinWave, [&](int i) { return Own("spr", glow, i + 1); });
  }
}

void CrystalPuzzle::Ring(int crystal, const Obj& glow, double seconds) {
  Sfx("aud_clk_crystal" + std::to_string(crystal));
  Flash(glow, seconds);
}

std::array<Obj, 2> CrystalPuzzle::Glows(int crystal) const {
  return {Own("spr", "light", crystal), Own("spr", "prelight", crystal)};
}

}  // namespace ashenveil
