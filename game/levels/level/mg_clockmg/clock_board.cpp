/*
 * Keeps the angle of each owl and spreads every turn of a dial over the owls by a table of shares;
 * the board is solved when neighbouring angles agree within a small tolerance.
 */
#include "game/levels/level/mg_clockmg/clock_board.h"

#include "game/rules/maths.h"

namespace ashenveil {
namespace {

constexpr double kTolerance = 0.15;

// The part of a turn of each dial (a row) that reaches each owl (a column).
constexpr double kForce[ClockBoard::kDials][ClockBoard::kDials]{
    {1, 0.5, 0, -0.5},
    {0, 1, -1, 0},
    {0, 0.5, 1, -1},
    {1, 0, 0.5, 1},
};

}  // namespace

ClockBoard::ClockBoard() {
  for (int dial = 0; dial < kDials; ++dial) Turn(dial, kStartTurns[dial]);
}

void ClockBoard::Turn(int dial, double amount) {
  for (int owl = 0; owl < kDials; ++owl) {
    // Turning dial 0 by 40 moves the owls by 40, 20, 0 and -20, each then normalised.
    angles_[owl] = AngNorm(angles_[owl] + amount * kForce[dial][owl]);
  }
}

double ClockBoard::LargestGap() const {
  double largest = 0;
  for (int dial = 1; dial < kDials; ++dial) {
    // Each angle is compared with the one before it, not with all the others.
    largest = std::max(largest, std::abs(AngCloser(ang(dial - 1), ang(dial)) - ang(dial)));
  }
  return largest;
}

bool ClockBoard::Solved() const { return LargestGap() <= kTolerance; }

Value ClockBoard::ToValue() const {
  Value saved = Value::List();
  for (int dial = 0; dial < kDials; ++dial) {
    saved.Push(Value::Map({{"ang", ang(dial)}, {"ang_offset", kAngOffset[dial]}}));
  }
  return saved;
}

std::optional<ClockBoard> ClockBoard::FromValue(const Value& saved) {
  if (saved.items().size() != kDials) return std::nullopt;
  ClockBoard board;
  for (int dial = 0; dial < kDials; ++dial) {
    // A missing angle reads as -1 and fails the range check, so the save is refused.
    const double angle = saved.At(dial)["ang"].AsNumber(-1);
    if (angle < 0 || angle > kFullTurn) return std::nullopt;
    board.angles_[dial] = angle;
  }
  return board;
}

}  // namespace ashenveil
