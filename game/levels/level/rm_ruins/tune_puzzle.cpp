/*
 * Shows a TuneBoard as six lamps with their notes, and answers each press with light and sound.
 * Press asks the board for the outcome: a right note goes on to Light, a wrong one to Reset or,
 * with nothing lit yet, to a short flash. Light commits only after its fade, and Reset ends by
 * running Preview.
 */
#include "game/levels/level/rm_ruins/tune_puzzle.h"

#include <array>

#include "game/rules/animations.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

using enum Ease;

constexpr char kLampHolder[] = "obj_royale_win_royale1_zoom";
constexpr double kFade = 0.3;
// Slightly longer than the fade, 0.33 against 0.3, so that Preview starts from dark lamps.
constexpr double kResetPause = 1.1 * kFade;
constexpr double kPreviewStep = 0.2;
constexpr double kPreviewLag = kFade / TuneBoard::kLamps;
// The last lamp lags by 0.3 and peaks at 0.3 + 2 * 0.2 = 0.7; the hold ends there, not at 0.9 when
// it is dark again.
constexpr double kPreviewHold = 0.7;
constexpr double kWinFade = 0.5;
constexpr double kRippleDelay = 0.6;
// The won tune runs through the lamps from left to right and leaves them all alight.
constexpr Wave kRipple{.time = 1.2, .count = TuneBoard::kLamps, .overlap = 0.9, .one_way = true};
// Maps a place in the row to a lamp: lamp 4 is leftmost, and lamp 0, the first of the tune, is
// fifth.
constexpr std::array kLeftToRight{4, 1, 5, 3, 0, 2};

}  // namespace

Obj TunePuzzle::Lamp(int lamp) const {
  return scene["spr_royale_light_" + std::to_string(lamp + 1)];
}

Obj TunePuzzle::Note(int lamp) const {
  return scene["spr_royale_sung_" + std::to_string(lamp + 1)];
}

void TunePuzzle::Build() {
  for (int lamp = 0; lamp < TuneBoard::kLamps; ++lamp) {
    Control(Lamp(lamp), [this, lamp] { Press(lamp); });
  }
}

void TunePuzzle::Start() {
  scene[kLampHolder].Enable();
  ShowBoard();
}

void TunePuzzle::ShowBoard() {
  for (int lamp = 0; lamp < TuneBoard::kLamps; ++lamp) {
    Lamp(lamp).SetInput(true).SetAlp(board.IsLit(lamp) ? 1 : 0);
    Note(lamp).SetAlp(board.IsLit(lamp) ? 1 : 0);
  }
}

void TunePuzzle::Preview() {
  for (int lamp = 0; lamp < TuneBoard::kLamps; ++lamp) {
    const double lag = kPreviewLag * (lamp + 1);
    Lamp(lamp).Animate(Channel::kAlp, {{0, kLinear, 0},
                                       {lag + kPreviewStep, kLinear, 0.5},
                                       {lag + 2 * kPreviewStep, kLinear, 1},
                                       {lag + 3 * kPreviewStep, kLinear, 0}});
  }
  Hold(kPreviewHold);
}

void TunePuzzle::Press(int lamp) {
  // While a lamp flashes or fades it ignores a press, unless it is the next one of the tune.
  if (Lamp(lamp).IsAnimating(Channel::kAlp) && lamp != board.played) return;
  const TuneBoard::Outcome outcome = board.Press(lamp);
  if (outcome == TuneBoard::Outcome::kLit) return Light(lamp);

  Sfx("aud_clk_wrong_note");
  if (outcome == TuneBoard::Outcome::kWrongNote) return Reset();
  Lamp(lamp).Animate(Channel::kAlp, ThereAndBack(0, 0.5, 2 * kFade));
}

void TunePuzzle::Light(int lamp) {
  Sfx("aud_clk_mmg_royale1_ruins");
  Lamp(lamp).SetInput(false).SetAlp(0).FadeTo(1, kFade);
  Note(lamp).SetAlp(0).FadeTo(1, kFade);
  Hold(kFade, [this] {
    // FromValue stops short of a solved board, so an unplayed one is stored in its place.
    if (board.Solved()) Store(TuneBoard{}.ToValue());
    Commit();
  });
}

void TunePuzzle::Reset() {
  Sfx("aud_reset_royale");
  StartOver();
  for (int lamp = 0; lamp < TuneBoard::kLamps; ++lamp) {
    // Light took the input from each lamp it lit; without this they could not be pressed again.
    Lamp(lamp).SetInput(true).FadeTo(0, kFade);
    Note(lamp).FadeTo(0, kFade);
  }
  Hold(kResetPause, [this] { Preview(); });
}

void TunePuzzle::Ripple() {
  // The lamps are dark after 0.5, just before the wave starts at 0.6.
  for (int lamp = 0; lamp < TuneBoard::kLamps; ++lamp) Lamp(lamp).FadeTo(0, kWinFade);
  scene[kLampHolder].SetInput(false).After(kRippleDelay, [this] {
    GlowInWave(kRipple, [this](int i) { return Lamp(kLeftToRight[i]); });
  });
}

void TunePuzzle::ShowWon() {
  scene[kLampHolder].Enable().SetInput(false);
  for (int lamp = 0; lamp < TuneBoard::kLamps; ++lamp) {
    Lamp(lamp).SetAlp(1);
    Note(lamp).SetAlp(1);
  }
}

}  // namespace ashenveil
