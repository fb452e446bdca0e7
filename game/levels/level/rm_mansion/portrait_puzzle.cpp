/*
 * Turns clicks on picture pieces into changes of the board and animates the pieces to match. A
 * click changes the board first, and the animations then read their targets from it through
 * PlaceOf and AngleOf. After the movement time, SettleAfter brings back the corner marks and
 * commits. The selection lives in selected_ and rotated_, which Deselect clears together.
 */
#include "game/levels/level/rm_mansion/portrait_puzzle.h"

#include "game/rules/maths.h"

namespace ashenveil {
namespace {

constexpr double kMoveTime = 0.5;
constexpr double kTurnTime = 0.25;
constexpr double kArc = 88;
constexpr double kMarkTime = 0.3;

constexpr double kResting = 0;
constexpr double kHovered = 1;
constexpr double kSelected = 2;
// Besides being the top layer, this value tells Hover that a piece is travelling, so no other
// state may share it.
constexpr double kMoving = 20;

// The clock hand is stuck in the gap of the second part.
constexpr TornPart kUnderClockHand = kTornParts[1];
constexpr Vec kClockHandOffset{111, -71};

}  // namespace

std::string PortraitPieceName(int piece) {
  // Piece 0 becomes spr_portrait_aaa and piece 9 spr_portrait_jjj.
  return "spr_portrait_" + std::string(3, static_cast<char>('a' + piece));
}

Obj PortraitPuzzle::Piece(int piece) const { return scene[PortraitPieceName(piece)]; }
Obj PortraitPuzzle::Light(int piece) const { return scene[PortraitPieceName(piece) + "_light"]; }
Obj PortraitPuzzle::Mark(int piece) const { return scene[PortraitPieceName(piece) + "_right"]; }

void PortraitPuzzle::Build() {
  for (int i = 0; i < PortraitBoard::kPieces; ++i) {
    const Obj piece = Piece(i);
    // These must be read before any piece is moved, since PlaceOf looks up every place in them.
    homes_[i] = piece.pos();
    scene.Copy("spr_portrait_light", Light(i).name(), piece.name());
    scene.Copy("spr_portrait_right", Mark(i).name(), piece.name());
    Control(
        piece, [this, i] { Press(i); }, [this, i](bool over) { Hover(i, over); });
  }
}

// The torn parts go in upright.
PortraitBoard PortraitPuzzle::StartBoard() {
  PortraitBoard start = PortraitBoard::Shuffled(engine.random);
  for (const TornPart& part : kTornParts) start.pieces[part.piece].ang = 0;
  return start;
}

void PortraitPuzzle::ShowBoard() {
  for (int i = 0; i < PortraitBoard::kPieces; ++i) {
    Piece(i).SetPos(PlaceOf(i)).SetAng(AngleOf(i));
    Mark(i).SetAlp(board.InPlace(i) ? 1 : 0);
  }

  const auto from_home = [this](int piece) { return PlaceOf(piece) - homes_[piece]; };
  for (const TornPart& part : kTornParts) {
    Own("gfx", std::string(part.item) + "_zone").SetPos(PlaceOf(part.piece));
    // The clip takes an offset and not a place: zero while its piece lies at home.
    scene[part.insertion].SetPos(from_home(part.piece));
  }
  const Vec hand = from_home(kUnderClockHand.piece) + kClockHandOffset;
  Own("obj", "clockarrow").SetPos(hand);
  Own("spr", "clockarrow").SetPos(hand);
}

void PortraitPuzzle::Hover(int piece, bool over) {
  if (piece == selected_) return;
  Light(piece).SetAlp(over ? 1 : 0);
  if (Piece(piece).pos_z() != kMoving) Piece(piece).SetZ(over ? kHovered : kResting);
}

void PortraitPuzzle::Press(int piece) {
  if (piece == selected_) return Turn(piece);
  // A piece that was just turned is not swapped: the next click selects the other piece instead.
  // Piece 0 counts as selected too, as the test asks whether a value is held.
  if (selected_ && !rotated_) return Swap(piece, *selected_);
  Select(piece);
}

void PortraitPuzzle::Select(int piece) {
  Deselect();
  selected_ = piece;
  Piece(piece).SetZ(kSelected);
  Light(piece).SetAlp(1);
  Sfx("aud_clk_mmg_portrait_mansion");
}

void PortraitPuzzle::Deselect() {
  if (selected_) {
    Light(*selected_).SetAlp(0);
    Piece(*selected_).SetZ(kResting);
  }
  selected_.reset();
  rotated_ = false;
}

void PortraitPuzzle::Turn(int piece) {
  Sfx("aud_turn_portrait_mansion");
  board.Turn(piece);
  rotated_ = true;
  Mark(piece).SetAlp(0);
  TurnToBoard(piece, kTurnTime);
  SettleAfter(kTurnTime);
}

void PortraitPuzzle::Swap(int clicked, int selected) {
  Sfx("aud_change_portrait_mansion");
  Deselect();
  Light(clicked).SetAlp(0);
  // The board changes before MoveInArc, which takes its target from there. Both numbers came by
  // value, so Deselect clearing selected_ does not touch them.
  board.Swap(clicked, selected);
  Mark(clicked).SetAlp(0);
  Mark(selected).SetAlp(0);
  MoveInArc(clicked, kArc);
  MoveInArc(selected, -kArc);
  SettleAfter(kMoveTime);
}

// The arc bows across the longer side of the way, so that the two pieces pass each other.
void PortraitPuzzle::MoveInArc(int piece, double bow) {
  const Obj object = Piece(piece);
  const Vec from = object.pos();
  const Vec to = PlaceOf(piece);
  // A way from (0, 0) to (0, 100) is taller than wide, so a bow of 88 puts the middle at (88, 50),
  // and the other piece passes at (-88, 50).
  const bool stacked = std::abs(to.x - from.x) < std::abs(to.y - from.y);
  const Vec middle = Lerp(from, to, 0.5) + (stacked ? Vec{bow, 0} : Vec{0, bow});
  object.SetZ(kMoving).Animate(Channel::kPos,
                               {{0, Ease::kLinear, from},
                                {kMoveTime / 2, Ease::kAccelerate, middle},
                                {kMoveTime, Ease::kDecelerate, to}},
                               [object] { object.SetZ(kResting); });
}

void PortraitPuzzle::TurnToBoard(int piece, double seconds) {
  const Obj object = Piece(piece);
  // A fourth quarter turn drops the board's angle from 3 * pi / 2 to 0, so the drawn angle is
  // first brought near the target to avoid a long spin back.
  object.SetAng(AngCloser(object.ang(), AngleOf(piece)))
      .TurnTo(AngleOf(piece), seconds, Ease::kSmooth);
}

void PortraitPuzzle::Reset() {
  board = PortraitBoard::Shuffled(engine.random);
  Save();
  Rearrange();
}

void PortraitPuzzle::Skip() {
  board = PortraitBoard();
  Rearrange();
}

void PortraitPuzzle::Rearrange() {
  Deselect();
  Sfx("aud_reset_portrait_mansion");
  for (int i = 0; i < PortraitBoard::kPieces; ++i) {
    Piece(i).MoveTo(PlaceOf(i), kMoveTime, Ease::kSmooth);
    TurnToBoard(i, kMoveTime);
    Mark(i).SetAlp(0);
  }
  SettleAfter(kMoveTime);
}

void PortraitPuzzle::SettleAfter(double seconds) {
  Hold(seconds, [this] {
    MarkPlaces();
    Commit();
  });
}

void PortraitPuzzle::MarkPlaces() {
  for (int i = 0; i < PortraitBoard::kPieces; ++i) {
    if (!board.InPlace(i)) {
      // Marks already showing, even partly, are left alone and do not fade in again.
      Mark(i).SetAlp(0);
    } else if (Mark(i).alp() == 0) {
      Mark(i).FadeTo(1, kMarkTime);
    }
  }
}

}  // namespace ashenveil
