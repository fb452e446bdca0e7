#include "game/levels/level/rm_mansion/lamp_board.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace ashenveil {

LampBoard::Outcome LampBoard::Press(int lamp) {
  const std::optional<int> first = std::exchange(pending, std::nullopt);
  if (!first) {
    pending = lamp;
    return Outcome::kLit;
  }
  if (*first == lamp) return Outcome::kPutOut;
  if (*first / 2 != lamp / 2) return Outcome::kMissed;
  found[lamp / 2] = true;
  return Outcome::kMatched;
}

bool LampBoard::Solved() const { return std::ranges::all_of(found, std::identity{}); }

// Which lamps of each pair are lit; then the waiting lamp as pair and member from 1, or two zeros.
Value LampBoard::ToValue() const {
  Value saved = Value::List();
  for (int lamp = 0; lamp < kLamps; lamp += 2) {
    saved.Push(Value::List({IsLit(lamp), IsLit(lamp + 1)}));
  }
  saved.Push(pending ? Value::List({*pending / 2 + 1, *pending % 2 + 1}) : Value::List({0, 0}));
  return saved;
}

std::optional<LampBoard> LampBoard::FromValue(const Value& saved) {
  LampBoard board;
  for (int pair = 0; pair < kPairs; ++pair) {
    board.found[pair] = saved.At(pair).At(0).AsBool() && saved.At(pair).At(1).AsBool();
  }
  const auto waiting = saved.At(kPairs).AsInts(2, 1, kPairs);
  if (waiting && (*waiting)[1] <= 2) {
    board.pending = 2 * ((*waiting)[0] - 1) + (*waiting)[1] - 1;
    if (board.IsFound(*board.pending)) return std::nullopt;
  }
  // Whatever is misshapen or contradicts itself does not come out the same again.
  if (board.ToValue() != saved) return std::nullopt;
  return board;
}

}  // namespace ashenveil
