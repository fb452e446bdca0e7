/*
 * Keeps the fountain's ring turns in range, tells whether a lamp's rings are all upright, and
 * converts the board to and from a save.
 */
#include "game/levels/level/rm_atmuseum/fountain_board.h"

namespace ashenveil {

// A ring with 3 positions at turn 2 goes to (2 + 1) % 3 = 0, upright again.
void FountainBoard::Turn(int ring) { turns[ring] = (turns[ring] + 1) % kRings[ring].positions; }

bool FountainBoard::Burns(int lamp) const {
  for (int ring = 0; ring < kRingCount; ++ring) {
    if (kRings[ring].lamp == lamp && turns[ring] != 0) return false;
  }
  return true;
}

// A save counts positions from 1.
Value FountainBoard::ToValue() const {
  Value saved = Value::List();
  for (const int turn : turns) saved.Push(turn + 1);
  return saved;
}

std::optional<FountainBoard> FountainBoard::FromValue(const Value& saved) {
  if (saved.items().size() != kRingCount) return std::nullopt;
  FountainBoard board;
  for (int ring = 0; ring < kRingCount; ++ring) {
    const int position = saved.At(ring).AsInt();
    // Checked against this ring's own count, so a loaded turn stays below positions, as Turn keeps
    // it.
    if (position < 1 || position > kRings[ring].positions) return std::nullopt;
    board.turns[ring] = position - 1;
  }
  return board;
}

}  // namespace ashenveil
