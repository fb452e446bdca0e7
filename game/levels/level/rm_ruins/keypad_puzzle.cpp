/*
 * Runs a keypad whose digits are shown both as lit keys and as figures in slots. Press lights a
 * key, adds the digit to the board and waits for the light. A short entry is then saved; a full
 * one, right or wrong, is wiped through Clear, and a right one wins after that. The clear key goes
 * through the same Clear.
 */
#include "game/levels/level/rm_ruins/keypad_puzzle.h"

#include <utility>

#include "game/rules/animations.h"
#include "game/rules/hint_effects.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

using enum Ease;

constexpr char kClearKey[] = "spr_towatermill_light_reset";
constexpr char kClearKeyFace[] = "spr_towatermill_aaa";
constexpr double kFaceAtRest = -16;
constexpr double kFacePressed = -14;
constexpr double kFade = 0.3;
constexpr double kClearTime = 0.7;
constexpr Wave kRipple{.time = 1.2, .count = KeypadBoard::kKeys, .overlap = 0.9};

}  // namespace

Obj KeypadPuzzle::DigitKey(int digit) const {
  return scene["spr_towatermill_light" + std::to_string(digit)];
}

Obj KeypadPuzzle::Typed(size_t slot, int digit) const {
  // Slots count from 1 in the names: digit 9 in slot 0 is spr_towatermill_typed1_9.
  return scene["spr_towatermill_typed" + std::to_string(slot + 1) + "_" + std::to_string(digit)];
}

void KeypadPuzzle::Build() {
  for (int digit = 0; digit < KeypadBoard::kKeys; ++digit) {
    Control(DigitKey(digit), [this, digit] { Press(digit); });
  }
  const Callback clear = [this] { PressClear(); };
  Control(scene[kClearKey], clear, kClearKey, /*light_alpha=*/1, /*seconds=*/0);
}

void KeypadPuzzle::ShowBoard() {
  for (int digit = 0; digit < KeypadBoard::kKeys; ++digit) {
    DigitKey(digit).SetAlp(board.Holds(digit) ? 1 : 0);
    for (size_t slot = 0; slot < KeypadBoard::kCode.size(); ++slot) {
      const bool shown = slot < board.entered.size() && board.entered[slot] == digit;
      Typed(slot, digit).SetAlp(shown ? 1 : 0);
    }
  }
}

void KeypadPuzzle::Press(int digit) {
  Sfx("aud_clk_button1");
  const Keys light{{0, kLinear, 0}, {kFade, kLinear, 1}};
  const Keys blink = ThereAndBack(1, 0, 2 * kFade);
  // Both the light and the slot are chosen before the digit is added. For 9 typed twice, the
  // second press finds the key lit and blinks it, and the figure goes in slot 1.
  const Keys& keys = board.Holds(digit) ? blink : light;
  Typed(board.entered.size(), digit).FadeTo(1, kFade);
  board.entered.push_back(digit);
  DigitKey(digit).Animate(Channel::kAlp, keys);
  Hold(keys.back().time, [this] {
    if (!board.IsFull()) return Save();
    if (board.Solved()) BeginFlourish();
    // The result is captured now, because Clear starts the board over before its callback runs.
    Clear([this, correct = board.Solved()] {
      if (correct) Win();
    });
  });
}

void KeypadPuzzle::PressClear() {
  Sfx("aud_clk_button");
  scene[kClearKeyFace].SetX(kFacePressed);
  Clear([this] { scene[kClearKeyFace].SetX(kFaceAtRest); });
}

void KeypadPuzzle::Clear(Callback then) {
  for (int digit = 0; digit < KeypadBoard::kKeys; ++digit) {
    DigitKey(digit).Animate(Channel::kAlp, {{kFade, kLinear, 1}, {2 * kFade, kLinear, 0}});
    for (size_t slot = 0; slot < KeypadBoard::kCode.size(); ++slot) {
      const Obj typed = Typed(slot, digit);
      // Figures that are not showing stay dark; without this test all thirty would flash.
      if (typed.alp() > 0)
        typed.Animate(Channel::kAlp, {{kFade, kLinear, 1}, {2 * kFade, kLinear, 0}});
    }
  }
  StartOver();
  Sfx("aud_yellow_light");
  Hold(kClearTime, std::move(then));
}

void KeypadPuzzle::Hint() {
  const std::optional<int> digit = board.NextDigit();
  // With no right digit to offer, the hint points at the clear key.
  session.hint_effects.HintShowAnm(digit ? DigitKey(*digit).name() : kClearKey);
}

// The wave runs from 1 to 9, and ends on 0.
void KeypadPuzzle::Ripple() {
  GlowInWave(kRipple, [this](int i) { return DigitKey((i + 1) % KeypadBoard::kKeys); });
}

}  // namespace ashenveil
