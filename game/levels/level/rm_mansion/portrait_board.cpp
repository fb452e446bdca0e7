/*
 * Holds a picture in twelve pieces as one array, where the index is the piece and the entry says
 * where it lies and how it is turned, so moves edit entries and solving compares with a fresh
 * board.
 */
#include "game/levels/level/rm_mansion/portrait_board.h"

#include <utility>

#include "game/rules/maths.h"

namespace ashenveil {

PortraitBoard::PortraitBoard() {
  for (int i = 0; i < kPieces; ++i) pieces[i].pos = i;
}

PortraitBoard PortraitBoard::Shuffled(Random& random) {
  PortraitBoard board;
  board.pieces = TableShuffle(board.pieces, random);
  for (Piece& piece : board.pieces) piece.ang = random.Int(0, kQuarters - 1);
  return board;
}

void PortraitBoard::Turn(int piece) { pieces[piece].ang = (pieces[piece].ang + 1) % kQuarters; }
void PortraitBoard::Swap(int first, int second) {
  std::swap(pieces[first].pos, pieces[second].pos);
}
bool PortraitBoard::Solved() const { return pieces == PortraitBoard().pieces; }
bool PortraitBoard::InPlace(int piece) const {
  return pieces[piece] == Piece{.pos = piece, .ang = 0};
}

Value PortraitBoard::ToValue() const {
  Value saved = Value::List();
  for (const Piece& piece : pieces) {
    // Places are saved from 1 up, so pos 0 goes out as 1 and FromValue subtracts it again.
    saved.Push(Value::Map({{"pos", piece.pos + 1}, {"ang", piece.ang}}));
  }
  return saved;
}

std::optional<PortraitBoard> PortraitBoard::FromValue(const Value& saved) {
  if (saved.items().size() != kPieces) return std::nullopt;
  PortraitBoard board;
  std::array<bool, kPieces> taken{};
  for (int i = 0; i < kPieces; ++i) {
    const int place = saved.At(i)["pos"].AsInt(0);
    const int ang = saved.At(i)["ang"].AsInt(-1);
    if (place < 1 || place > kPieces || ang < 0 || ang >= kQuarters) return std::nullopt;
    // exchange hands back the old flag, so a place named twice is refused and twelve accepted
    // places form a permutation.
    if (std::exchange(taken[place - 1], true)) return std::nullopt;
    board.pieces[i] = {place - 1, ang};
  }
  return board;
}

}  // namespace ashenveil
