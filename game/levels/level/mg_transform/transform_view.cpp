/*
 * Turns clicks into moves on the board and plays each turn out as timed animation. A click on a
 * gold piece selects it, and a click on a cell it can reach runs PlayerMoves, then OpponentMoves,
 * then EndTurn, which hands the turn back, commits or starts over. The board changes first and the
 * pictures follow, because the drawing methods read the side of a piece from the board. Pieces,
 * tiles and lights are scene objects found by names built from their cell.
 */
#include "game/levels/level/mg_transform/transform_view.h"

#include "game/rules/animations.h"
#include "game/rules/cursors.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

using enum TransformBoard::Side;

constexpr double kTileStep = 102;
constexpr double kAnimTime = 0.5;
constexpr double kTurnOverTime = kAnimTime / 2;
constexpr double kResetTime = 0.6;
constexpr double kFillTime = 1;
constexpr double kFireTime = 3.9;
constexpr double kJumpAlpha = 0.5;
constexpr double kNewPieceScale = 0.4;
constexpr double kBarEasing = 0.1;
constexpr double kTurnLightTime = 0.2;

std::string SideName(TransformBoard::Side side) { return side == kPlayer ? "my" : "alien"; }

}  // namespace

// Names count from 1 and put the column first: row 2, column 3 of "cube" is "cube_4" with the
// number 3.
Obj TransformView::OnCell(const std::string& subject, GridCell cell) const {
  return Own("spr", subject + "_" + std::to_string(cell.column + 1), cell.row + 1);
}

void TransformView::Build() {
  const Obj first = Tile({0, 0});
  for (const GridCell cell : TransformBoard::Cells::Cells()) {
    const Obj tile = scene.Copy(first.name(), Tile(cell).name(), first.parent());
    // Columns run along x and rows along y, so row 2, column 3 lies at (306, 204) from the first
    // tile.
    tile.SetPos(first.pos() + Vec{cell.column, cell.row} * kTileStep);
    Control(
        tile, [this, cell] { Click(cell); }, [this, cell](bool over) { Hover(cell, over); });
    scene.Copy(Own("spr", "ligting").name(), OnCell("ligting", cell).name(), tile.name());
  }
  IdleDog();
  Own("obj", "bar").After(0, [this] { TickBar(); });
}

void TransformView::ShowBoard() {
  for (const auto side : {kPlayer, kOpponent}) {
    for (const GridCell cell : board.CellsOf(side)) DrawPiece(cell, kAnimTime);
  }
}

// The old pieces are found through the board, so they must start fading before StartOver replaces
// it. New pieces reuse the same names; the wait of 0.6 outlasts the fade of 0.5, so the old ones
// are deleted before ShowBoard draws.
void TransformView::Reset() {
  HideMoves();
  for (const GridCell cell : TransformBoard::Cells::Cells()) {
    if (board.At(cell) == kEmpty) continue;
    Piece(cell).FadeTo(0, kAnimTime, Ease::kLinear, [piece = Piece(cell)] { piece.Delete(); });
  }
  StartOver();
  LightTurn(kPlayer);
  Hold(Steps().Wait(kResetTime).Do([this] { ShowBoard(); }).Wait(kAnimTime));
}

void TransformView::Click(GridCell cell) {
  Sfx("aud_clk_chip");
  if (board.At(cell) == kPlayer) {
    ShowMoves(cell);
    // Must come after ShowMoves, which clears the selection through HideMoves.
    selected_ = cell;
  } else if (selected_ && board.Allows({*selected_, cell})) {
    PlayerMoves({*selected_, cell});
  }
}

// Uses the same two tests as Click, so the hand and the light appear just where a click would do
// something. When the pointer leaves, both go off.
void TransformView::Hover(GridCell cell, bool over) {
  const bool playable =
      over && (board.At(cell) == kPlayer || (selected_ && board.Allows({*selected_, cell})));
  session.cursors.ShCur(playable ? CURSOR_HAND : CURSOR_DEFAULT);
  session.anim.Light(OnCell("ligting", cell).name(), playable);
}

void TransformView::PlayerMoves(const Move& move) {
  LightTurn(kOpponent);
  const Obj arm = Own("anm", "anm_arm");
  Land(move);
  Sfx("aud_make_mave");
  arm.Play("arm_attack", [arm] { arm.Loop("arm_static"); });
  // Holds its own copy of the move, because it runs after PlayerMoves has returned.
  const auto capture = [this, move] {
    Capture(move.to);
    Tile(move.to).After(kTurnOverTime, [this] { Sfx("aud_chips_turn"); });
  };
  Hold(Steps().Wait(kAnimTime).Do(capture).Play(Own("anm", "anm_dog").name(), "dog_defense"),
       [this] { OpponentMoves(); });
}

void TransformView::OpponentMoves() {
  Sfx("aud_dog_makes_move");
  IdleDog();
  if (board.Over()) return EndTurn();

  const std::optional<Move> move = board.OpponentMove();
  if (!move) {
    // With no move left for the ash, the gold takes the empty cells. That leaves the board full,
    // so EndTurn finds it over and compares the counts.
    for (const GridCell cell : board.FillForPlayer()) DrawPiece(cell, kAnimTime);
    return Hold(kFillTime, [this] { EndTurn(); });
  }

  // Shows the chosen piece and its options for a moment before the attack; Land takes the lights
  // away again.
  ShowMoves(move->from);
  const auto attack = [this, move] {
    Own("anm", "anm_dog").Play("dog_attack", [this] { IdleDog(); });
    Land(*move);
  };
  Hold(Steps().Wait(kAnimTime).Do(attack).Wait(kAnimTime), [this, move] {
    Sfx("aud_chips_turn");
    Capture(move->to);
    EndTurn();
  });
}

void TransformView::EndTurn() {
  // A draw counts as a loss: 18 pieces against 18 is over but not solved, so the contest starts
  // again.
  if (board.Over() && !board.Solved()) return Hold(kAnimTime, [this] { Reset(); });
  LightTurn(kPlayer);
  Commit();
}

void TransformView::LightTurn(TransformBoard::Side side) {
  Own("spr", "bar_bell_lit").FadeTo(side == kPlayer ? 1 : 0, kTurnLightTime);
  Own("spr", "bar_paw_lit").FadeTo(side == kOpponent ? 1 : 0, kTurnLightTime);
}

// In place of any piece that was there.
void TransformView::DrawPiece(GridCell cell, double seconds) {
  // The board must already hold the piece, as its side picks the picture; an empty cell would be
  // drawn as "alien".
  scene.Copy(Own("spr", SideName(board.At(cell))).name(), Piece(cell).name(), Tile(cell).name())
      .SetAlp(0)
      .FadeTo(1, seconds)
      .SetScale(kNewPieceScale)
      .ScaleTo(1, seconds, Ease::kDecelerate);
}

// Draws the piece in a shower of sparks.
void TransformView::Kindle(GridCell cell, double seconds) {
  DrawPiece(cell, seconds);
  const std::string sparks = Own("fx", "fire_fx").name();
  // Row and column go into the name, so row 2, column 3 ends in "34" and several cells can burn at
  // once.
  const Obj fire =
      scene.Copy(sparks, sparks + std::to_string(cell.row + 1) + std::to_string(cell.column + 1),
                 Tile(cell).name());
  fire.RestartParticles().After(kFireTime, [fire] { fire.Delete(); });
}

void TransformView::Land(const Move& move) {
  HideMoves();
  // Has to precede Kindle, which draws whatever the board holds at the landing cell.
  board.Place(move);
  if (move.IsJump()) Piece(move.from).Delete();
  Kindle(move.to, kAnimTime);
}

// The board turns all the pieces at once, while each picture fades out for 0.25 and is redrawn in
// its new side for another 0.25, which together make kAnimTime.
void TransformView::Capture(GridCell landing) {
  for (const GridCell cell : board.Capture(landing)) {
    Piece(cell).FadeTo(0, kTurnOverTime, Ease::kLinear,
                       [this, cell] { Kindle(cell, kTurnOverTime); });
  }
}

// Serves both sides. The lights hang under one parent instead of their tiles, so each needs its
// tile's position, and HideMoves can clear them as that parent's children. Copies are lit fully
// and jumps at half strength.
void TransformView::ShowMoves(GridCell piece) {
  HideMoves();
  const std::string side = SideName(board.At(piece));
  const auto light = [this](const std::string& look, GridCell cell) {
    return scene
        .Copy(Own("spr", look).name(), OnCell("namemovelight", cell).name(),
              Own("obj", "field_light").name())
        .SetPos(Tile(cell).pos());
  };
  light(side + "_light", piece);
  for (const Move& move : board.MovesFrom(piece)) {
    light("select_" + side, move.to).SetAlp(move.IsJump() ? kJumpAlpha : 1);
  }
}

void TransformView::HideMoves() {
  selected_.reset();
  for (const std::string& light : Own("obj", "field_light").children()) scene[light].Delete();
}

// Picks one of two clips anew each time the last one ends. The attack and defence clips play on
// the same object, so the idling is started again after them.
void TransformView::IdleDog() {
  Own("anm", "anm_dog").Play("dog_static" + std::to_string(engine.random.Int(1, 2)), [this] {
    IdleDog();
  });
}

// The left part of the bar is the opponent's share of the pieces.
void TransformView::TickBar() {
  const double ash = board.Count(kOpponent);
  const double share = ash / (ash + board.Count(kPlayer));
  // The first tick takes the true share, and later ones close a tenth of the gap: if the bar
  // stands at 0.5 and the ash holds 8 of 10 pieces, it moves to 0.53. The divisor can't reach 0,
  // as moves and captures never clear the board of pieces.
  lifebar_seted_value_ = std::lerp(lifebar_seted_value_.value_or(share), share, kBarEasing);

  Own("fx", "midle")
      .SetX(SplitBar(Own("spr", "bar", 1), Own("spr", "bar", 2), *lifebar_seted_value_));
  Own("obj", "bar").After(0, [this] { TickBar(); });
}

}  // namespace ashenveil
