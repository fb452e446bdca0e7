/*
 * Holds the veranda's tiles as turns from 0 to 3, solved when all are 0. Shuffling turns a tile
 * and its neighbours forward, while a player's press turns one tile back.
 */
#include "game/levels/levelext/rm_watermillext/veranda_board.h"

#include <algorithm>

#include "game/frames/saved_numbers.h"

namespace ashenveil {

VerandaBoard VerandaBoard::Shuffled(Random& random) {
  VerandaBoard board;
  // Six presses never undo each other on this grid; the loop only guards that.
  while (board.Solved()) {
    for (int press = 0; press < kShufflePresses; ++press) {
      board.shufle_click(random.Int(0, kTiles - 1));
    }
  }
  return board;
}

// Adding 3 steps back by one without going below zero: 3 becomes 2, and 0 becomes 3 rather than
// -1.
void VerandaBoard::Press(int tile) { turns[tile] = (turns[tile] + 3) % 4; }

void VerandaBoard::shufle_click(int tile) {
  const auto turn_on = [this](int which) { turns[which] = (turns[which] + 1) % 4; };
  turn_on(tile);
  // The row checks stop a tile at a row's edge from turning one in the next row or the row before.
  if (tile % kRowLength != 0) turn_on(tile - 1);
  if (tile % kRowLength != kRowLength - 1) turn_on(tile + 1);
  if (tile >= kRowLength) turn_on(tile - kRowLength);
  if (tile + kRowLength < kTiles) turn_on(tile + kRowLength);
}

bool VerandaBoard::Solved() const {
  return std::ranges::all_of(turns, [](int turn) { return turn == 0; });
}

std::optional<VerandaBoard> VerandaBoard::FromValue(const Value& saved) {
  return BoardOf<VerandaBoard>(SavedNumbers<kTiles>(saved, 0, 3));
}

}  // namespace ashenveil
