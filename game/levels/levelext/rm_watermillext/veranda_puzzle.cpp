/*
 * Turns presses on the picture tiles into changes of the board and the movements that show them.
 * The board changes first and the pictures follow, so the board already holds the result while a
 * tile is still moving. A press commits after its turn; a reset or a skip glides the tiles
 * together.
 */
#include "game/levels/levelext/rm_watermillext/veranda_puzzle.h"

#include <cmath>

namespace ashenveil {
namespace {

constexpr double fly_time = 0.3;
constexpr double kTurningLayer = 0.1;
constexpr double kQuarter = kPi / 2;

}  // namespace

VerandaPuzzle::VerandaPuzzle(Session& owner, const std::string& name) : BoardPuzzle(owner, name) {
  saves_start_board = true;
}

void VerandaPuzzle::Build() {
  for (int tile = 0; tile < VerandaBoard::kTiles; ++tile) {
    Control(Tile(tile), [this, tile] { event_mdown(tile); });
  }
}

void VerandaPuzzle::ShowBoard() {
  for (int tile = 0; tile < VerandaBoard::kTiles; ++tile) {
    Tile(tile).SetAng(board.turns[tile] * kQuarter);
  }
}

void VerandaPuzzle::event_mdown(int tile) {
  board.Press(tile);
  const Obj piece = Tile(tile);
  const double upright = board.turns[tile] * kQuarter;
  // The turn ends a quarter below the angle shown, even below zero; the callback then sets the
  // angle taken from the board.
  piece.SetZ(kTurningLayer)
      .TurnTo(piece.ang() - kQuarter, fly_time, Ease::kSmooth,
              [piece, upright] { piece.SetZ(0).SetAng(upright); });
  Sfx("aud_clk_chip_slide");
  CommitAfter(fly_time);
}

void VerandaPuzzle::Glide() {
  for (int tile = 0; tile < VerandaBoard::kTiles; ++tile) {
    const Obj piece = Tile(tile);
    const int target = board.turns[tile];
    const double quarters = piece.ang() / kQuarter;
    double end = target;
    // A tile resting on a whole quarter goes the short way; one caught in mid-turn heads straight
    // for its target. At 3 with target 0 the gap is 3, so it turns on to 4, and the callback sets
    // 0.
    if (quarters == std::round(quarters)) {
      const int gap = static_cast<int>(quarters) - target;
      if (gap == 3 || gap == -1) end = quarters + 1;
      if (gap == 2 || gap == -2) end = quarters + 2;
      if (gap == 1 || gap == -3) end = quarters - 1;
    }
    const double exact = target * kQuarter;
    piece.TurnTo(end * kQuarter, fly_time, Ease::kSmooth, [piece, exact] { piece.SetAng(exact); });
  }
  Sfx("aud_clk_chip_slide");
}

void VerandaPuzzle::Reset() {
  StartOver();
  Glide();
  Hold(fly_time);
}

void VerandaPuzzle::Skip() {
  board = VerandaBoard{};
  Glide();
  Hold(fly_time, [this] { Win(); });
}

}  // namespace ashenveil
