/*
 * Shows the tile board and animates its moves. A move changes the board first, then sends the
 * tiles on their way, and FinishMove redraws everything from the board once they arrive, so small
 * errors in the animation never add up. Turns, resets and skips all end there. The carved masks
 * are children of their tiles and are turned against them to stay upright.
 */
#include "game/levels/level/rm_garden/mask_tile_puzzle.h"

#include <algorithm>
#include <utility>

#include "game/rules/animations.h"
#include "game/rules/maths.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

using Tiles = MaskTileBoard::Tiles;

constexpr double kCellSize = 107;
constexpr Vec kFirstCell{-161, -161};
constexpr Vec kFirstButton{-107, -107};
// Tile centres lie at -161 and -54, so their corner is at -107.5, while the button sits at -107.
// The offset moves the pivot to about that corner.
constexpr Vec kPivotOffset{-0.7, -0.5};
constexpr double kQuarterTurn = -kPi / 2;  // clockwise
constexpr double kMoveTime = 0.5;
constexpr double kPressTime = kMoveTime / 2;
constexpr double kFlipTime = 1;
constexpr double kRippleTime = 1;
constexpr double kDimColor = 0.7;
constexpr double kDimScale = 0.9;
constexpr int kDiagonals = 2 * MaskTileBoard::kSide - 1;
constexpr char kMoveSound[] = "aud_chip_replace1";

Vec OffsetOf(GridCell cell) { return Vec{cell.column, cell.row} * kCellSize; }

// A tile takes its angle from its cell, so that the carving always joins up.
double AngleOf(GridCell cell) {
  // Counts quarter turns: 2 3 in the first row and 1 0 in the second, repeated every two rows and
  // columns.
  return kQuarterTurn * ((cell.row + cell.column) % 2 + 2 * ((cell.row + 1) % 2));
}

Keys Dip(double low, double seconds) { return ThereAndBack(1, low, seconds, Ease::kSmooth); }

// The dip is reached after a quarter of the time, held until three quarters, and released by the
// end: 0.0625, 0.1875 and 0.25.
Keys Press(double low, Ease ease) {
  return {{kPressTime / 4, ease, low}, {kPressTime * 3 / 4, ease, low}, {kPressTime, ease, 1}};
}

void Dim(const Obj& object, const Keys& color, const Keys& scale) {
  AnimateBrightness(object, color);
  object.Animate(Channel::kScale, scale);
}

void DimWhileMoving(const Obj& object) {
  Dim(object, Dip(kDimColor, kMoveTime), Dip(kDimScale, kMoveTime));
}

bool IsMask(int tile) { return std::ranges::count(MaskTileBoard::kMaskTiles, tile) > 0; }

}  // namespace

// A mask stays upright on its tile wherever the tile goes, as the picture beside the board shows
// them.
Obj MaskTilePuzzle::Face(int tile) const { return scene[Tile(tile).children().front()]; }

void MaskTilePuzzle::Build() {
  for (const int tile : MaskTileBoard::kMaskTiles) {
    const GridCell home = MaskTileBoard::kStart.Where(tile).front();
    // The face takes the opposite of its tile's angle, so the two cancel out.
    Face(tile).SetAng(-AngleOf(home));
  }
  for (const GridCell block : MaskTileBoard::Blocks::Cells()) BuildButton(block);
}

void MaskTilePuzzle::BuildButton(GridCell block) {
  // Names count from 1, so block {0, 2} is "button_1_3".
  const std::string subject =
      "button_" + std::to_string(block.row + 1) + "_" + std::to_string(block.column + 1);
  const Obj button = Own("obj", subject).SetPos(kFirstButton + OffsetOf(block));
  const auto hover = [this, subject](bool over) {
    Own("spr", subject + "_sh").SetAlp(over ? 0 : 1);
    Own("spr", subject + "_light").SetAlp(over ? 1 : 0);
  };
  // The button is captured by copy, since the click comes long after this method has returned.
  Control(
      button, [=, this] { Turn(block, button); }, hover);
}

void MaskTilePuzzle::ShowBoard() {
  for (const GridCell cell : Tiles::Cells()) {
    // Reattaching comes first: after a turn the tiles still hang on the pivot, and the positions
    // set next are meant relative to the field.
    const Obj tile = Tile(board.tiles[cell]).AttachTo(Own("obj", "mmg_field").name());
    tile.SetPos(kFirstCell + OffsetOf(cell)).SetAng(AngleOf(cell)).SetZ(0);
    if (IsMask(board.tiles[cell])) Face(board.tiles[cell]).StopAnimations().SetAng(-AngleOf(cell));
  }
}

void MaskTilePuzzle::Start() {
  // The exchange clears the flag as it reads it, so the flip plays once. The second backing waits
  // until the flip is over.
  if (std::exchange(flips_masks_, false)) return FlipMasks();
  Own("spr", "mmg_back_2").Show();
}

void MaskTilePuzzle::FlipMasks() {
  for (const auto& [number, half_turn] : {std::pair{1, -kPi}, std::pair{2, kPi}}) {
    const Obj tile = Tile(number).SetZ(-1);
    const double upright = tile.ang();
    // The angle jumps half a turn away at once, stays there for half the time, then swings back to
    // where it was. Tiles 1 and 2 turn opposite ways.
    tile.Animate(Channel::kScale, Dip(0.8, kFlipTime))
        .Animate(Channel::kAng, {{0, Ease::kSmooth, upright + half_turn},
                                 {kFlipTime / 2, Ease::kSmooth, upright + half_turn},
                                 {kFlipTime, Ease::kSmooth, upright}});
  }
  Hold(kFlipTime, [this] {
    Own("spr", "mmg_back_2").Show();
    ShowBoard();
  });
}

void MaskTilePuzzle::Turn(GridCell block, const Obj& button) {
  Sfx(kMoveSound);
  board.Turn(block);
  // The pivot still has the angle of the last move, so it must return to zero before tiles are
  // hung on it.
  const Obj pivot = Own("obj", "mmg_rot_pivot").SetPos(button.pos() + kPivotOffset).SetAng(0);
  for (const GridCell cell : MaskTileBoard::CellsOf(block)) {
    const Obj tile = Tile(board.tiles[cell]);
    // Subtracting the pivot's position makes the tile's own relative to its new parent, so it does
    // not jump. The board has already turned, but a turn keeps the same four tiles in the block,
    // so all of them are found.
    tile.SetPos(tile.pos() - pivot.pos()).AttachTo(pivot.name());
    if (IsMask(board.tiles[cell])) {
      const Obj face = Face(board.tiles[cell]);
      // Turns back as much as the pivot turns forward, over the same time and easing.
      face.TurnTo(face.ang() - kQuarterTurn, kMoveTime, Ease::kSmooth);
    }
  }
  DimWhileMoving(pivot.TurnTo(kQuarterTurn, kMoveTime, Ease::kSmooth));
  Dim(button, Press(kDimColor, Ease::kLinear), Press(kDimScale, Ease::kDecelerate));
  FinishMove();
}

void MaskTilePuzzle::Reset() {
  StartOver();
  GlideToBoard();
}

void MaskTilePuzzle::Skip() {
  // This board has 1, 2, 14 and 11 in the middle block, so Solved accepts it.
  board.tiles = MaskTileBoard::kSkipped;
  GlideToBoard();
}

void MaskTilePuzzle::GlideToBoard() {
  Sfx(kMoveSound);
  for (const GridCell cell : Tiles::Cells()) {
    const Obj tile = Tile(board.tiles[cell]);
    const double angle = AngNorm(AngleOf(cell));
    // The current angle is first replaced by an equal one close to the target, so that no tile
    // spins the long way round.
    tile.SetAng(AngCloser(AngNorm(tile.ang()), angle)).TurnTo(angle, kMoveTime, Ease::kSmooth);
    if (IsMask(board.tiles[cell])) {
      Face(board.tiles[cell]).SetAng(-tile.ang()).TurnTo(-angle, kMoveTime, Ease::kSmooth);
    }
    DimWhileMoving(tile.MoveTo(kFirstCell + OffsetOf(cell), kMoveTime, Ease::kSmooth));
  }
  FinishMove();
}

void MaskTilePuzzle::FinishMove() {
  Hold(kMoveTime, [this] {
    // Tiles must be off the pivot and in place before the move is committed, since a solved board
    // goes on to the celebration.
    ShowBoard();
    Commit();
  });
}

// The masks light up, and a ripple runs from corner to corner.
void MaskTilePuzzle::Celebrate() {
  Sfx("aud_win_goal");
  for (size_t mask = 1; mask <= MaskTileBoard::kMaskTiles.size(); ++mask) {
    Own("spr", "mask_" + std::to_string(mask) + "_light").FadeTo(0.5, kMoveTime, Ease::kSmooth);
  }
  const auto ripple = [this] {
    const auto widths =
        Liquid({.time = kRippleTime, .count = kDiagonals, .from = 1, .to = 0.9, .overlap = 0.8});
    const auto heights =
        Liquid({.time = kRippleTime, .count = kDiagonals, .from = 1, .to = 0.8, .overlap = 0.7});
    for (const GridCell cell : Tiles::Cells()) {
      // Runs from 0 to 6, which is why seven waves are made; cells on one diagonal swell together.
      const int diagonal = cell.row + cell.column;
      Tile(board.tiles[cell])
          .Animate(Channel::kScaleX, widths[diagonal])
          .Animate(Channel::kScaleY, heights[diagonal]);
    }
  };
  Hold(Steps().Wait(kMoveTime).Do(ripple).Wait(kRippleTime), [this] { Win(); });
}

}  // namespace ashenveil
