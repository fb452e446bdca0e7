/*
 * Reads the shuffled portrait once into a local board and plays from that copy, so each swap or
 * turn made by clicking has to be repeated on the copy.
 */
#include "game/levels/level/rm_mansion/portrait_puzzle.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr char kWin[] = "win_portrait";

// First every piece goes home, and then each is turned upright.
void MendPortrait(Player& player) {
  PortraitBoard board = PortraitBoard::FromValue(player.Board(kWin)).value();
  const auto click = [&](int piece) { player.Run("click " + PortraitPieceName(piece)); };

  for (int piece = 0; piece < PortraitBoard::kPieces; ++piece) {
    for (int other = piece + 1; other < PortraitBoard::kPieces; ++other) {
      // Slots below this one already hold their own pieces, so a wrong occupant has a higher
      // index.
      if (board.pieces[other].pos != piece) continue;
      click(piece);
      click(other);
      board.Swap(piece, other);
    }
  }
  for (int piece = 0; piece < PortraitBoard::kPieces; ++piece) {
    // This first click has no Turn to match it in the copy; the clicks after it count as turns.
    if (board.pieces[piece].ang != 0) click(piece);
    for (; board.pieces[piece].ang != 0; board.Turn(piece)) click(piece);
  }
}

const RegisteredSolver kPortrait(kWin, MendPortrait);

}  // namespace
}  // namespace ashenveil
