/*
 * Compares the digits typed so far with kCode, and pads them with -1 to its length for saving.
 */
#include "game/levels/level/rm_ruins/keypad_board.h"

#include <algorithm>

namespace ashenveil {
namespace {

constexpr int kEmpty = -1;

}  // namespace

bool KeypadBoard::Holds(int digit) const { return std::ranges::count(entered, digit) > 0; }

std::optional<int> KeypadBoard::NextDigit() const {
  // The full check comes first; after 9, 1 the answer is 3, after 9, 2 nothing.
  if (IsFull() || !std::equal(entered.begin(), entered.end(), kCode.begin())) return std::nullopt;
  return kCode[entered.size()];
}

bool KeypadBoard::Solved() const { return std::ranges::equal(entered, kCode); }

Value KeypadBoard::ToValue() const {
  std::vector<int> positions = entered;
  positions.resize(kCode.size(), kEmpty);
  return Value::ListOf(positions);
}

std::optional<KeypadBoard> KeypadBoard::FromValue(const Value& saved) {
  const auto positions = saved.AsInts(kCode.size(), kEmpty, kKeys - 1);
  if (!positions) return std::nullopt;
  const KeypadBoard board{{positions->begin(), std::ranges::find(*positions, kEmpty)}};
  // Digits after a gap, as in 9, -1, 3, are lost in the rebuild, so the two differ.
  const bool has_gap = board.ToValue() != saved;
  if (has_gap || board.IsFull()) return std::nullopt;
  return board;
}

}  // namespace ashenveil
