/*
 * Runs the swapping of pieces on the safe's door. A press selects a piece or swaps it with the
 * selected one; the board changes at once, the sprites fly after it, and the commit waits until
 * they land. Reset and Skip go the same way through Arrange.
 */
#include "game/levels/level/rm_hunterhome/safe_puzzle.h"

#include "game/rules/animations.h"

namespace ashenveil {
namespace {

constexpr Rect kPieceArea{-28, -36, 56, 72};
constexpr double kFlyTime = 0.3;
constexpr double kBlinkTime = 0.3;
constexpr double kLight = 0.7;
constexpr double kHalfLight = 0.5;
constexpr std::array<double, 2> kClosedStripX{-32, 42};
constexpr double kWaveOverlap = 0.7;

Keys WaveKeys(int row, double from, double to, bool one_way) {
  return Liquid(
      {SafePuzzle::kClosingTime, SafeBoard::kStrip, from, to, kWaveOverlap, one_way})[row];
}

}  // namespace

void SafePuzzle::Build() {
  for (int piece = 0; piece < SafeBoard::kPieces; ++piece) {
    // Piece k starts on place k, so its position is that of place k. It must be read before
    // ShowBoard or Fly moves the sprites.
    places_[piece] = Piece(piece).pos();
    Control(
        Piece(piece).SetInputRect(kPieceArea), [this, piece] { Press(piece); },
        [this, piece](bool over) { Hover(piece, over); });
  }
}

void SafePuzzle::ShowBoard() {
  for (int piece = 0; piece < SafeBoard::kPieces; ++piece) {
    Piece(piece).SetPos(places_[board.state[piece]]).SetScale({ScaleX(piece), 1});
    Home(piece).SetAlp(AtHome(piece) ? 1 : 0);
  }
}

void SafePuzzle::Press(int piece) {
  // Swap changes the board only for neighbours. A piece is no neighbour of itself, so a second
  // press on it lands here and clears the selection, while a distant piece becomes the new
  // selection.
  if (!selected_ || !board.Swap(*selected_, piece)) {
    Sfx("aud_clk_metal_smal");
    return Select(selected_ == piece ? std::nullopt : std::optional(piece));
  }
  Sfx("aud_replace_metal");
  for (const int moved : {*selected_, piece}) {
    Piece(moved).SetZ(1);
    Fly(moved);
  }
  Select(std::nullopt);
  CommitAfter(kFlyTime);
}

void SafePuzzle::Hover(int piece, bool over) {
  if (!won()) Highlight(piece).FadeTo(over ? kLight : Brightness(piece), kBlinkTime, Ease::kSmooth);
}

void SafePuzzle::Select(std::optional<int> piece) {
  selected_ = piece;
  for (int other = 0; other < SafeBoard::kPieces; ++other) {
    Highlight(other).FadeTo(Brightness(other), kBlinkTime, Ease::kSmooth);
  }
}

double SafePuzzle::Brightness(int piece) const {
  // An empty selection equals no piece, so with nothing selected every piece gets 0.
  if (selected_ == piece) return kLight;
  return selected_ && board.AreNeighbours(*selected_, piece) ? kHalfLight : 0;
}

void SafePuzzle::Fly(int piece) {
  const Obj sprite = Piece(piece);
  sprite.MoveTo(places_[board.state[piece]], kFlyTime, Ease::kSmooth);
  Home(piece).FadeTo(AtHome(piece) ? 1 : 0, kFlyTime, Ease::kSmooth);
  sprite.Animate(Channel::kScaleX,
                 {{0, Ease::kSmooth, sprite.scale().x}, {kFlyTime, Ease::kSmooth, ScaleX(piece)}});
}

void SafePuzzle::Arrange(const SafeBoard& arrangement) {
  board = arrangement;
  Select(std::nullopt);
  for (int piece = 0; piece < SafeBoard::kPieces; ++piece) Fly(piece);
  CommitAfter(kFlyTime);
}

void SafePuzzle::Reset() {
  // The braces make a fresh SafeBoard with the pieces in order. Save follows at once, without
  // waiting for the flight.
  Arrange({});
  Save();
}

void SafePuzzle::Skip() { Arrange({SafeBoard::kWinState}); }

void SafePuzzle::CloseStrips() {
  for (int piece = 0; piece < SafeBoard::kPieces; ++piece) {
    const int place = board.state[piece];
    // Place 8 is row 2 of the second strip and closes to x 42; place 2 has the same row, so both
    // move in step.
    const int row = place % SafeBoard::kStrip;
    const double closed_x = kClosedStripX[place / SafeBoard::kStrip];
    Piece(piece).Animate(Channel::kPosX, WaveKeys(row, places_[place].x, closed_x, true));
    Highlight(piece).Animate(Channel::kAlp, WaveKeys(row, 0, kLight, false));
  }
}

}  // namespace ashenveil
