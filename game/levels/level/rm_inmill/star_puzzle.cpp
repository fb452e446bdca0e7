/*
 * Turns clicks into moves on a StarBoard and slides the bolts to match. The board changes first
 * and the sprites follow, because PositionOf reads the board; a press or a rewind then ends in
 * CommitAfter. Build must record the outer positions before anything moves, as the later places
 * are worked out from them.
 */
#include "game/levels/level/rm_inmill/star_puzzle.h"

#include "game/rules/minigames.h"

namespace ashenveil {
namespace {

constexpr int kStars = StarBoard::kStars;
constexpr Vec kCentre{256, 262};
constexpr double kSlideTime = 0.4;
constexpr double kFirstLinkTime = 0.3;
constexpr double kSecondLinkTime = 0.25;
constexpr double kResetTime = 0.5;
constexpr char kOutwardSound[] = "aud_metal_slide_sma1";
constexpr char kInwardSound[] = "aud_metal_slide_smal";

}  // namespace

void StarPuzzle::Build() {
  for (int star = 0; star < kStars; ++star) {
    outer_[star] = Star(star).pos();
    Control(
        Star(star), [this, star] { Press(star); }, Own("spr", "star_light", star + 1).name());
  }
}

Vec StarPuzzle::PositionOf(int star) const {
  // A bolt that is in rests halfway to the centre: one from (100, 262) goes to (178, 262).
  return board.state[star] ? (outer_[star] + kCentre) / 2 : outer_[star];
}

void StarPuzzle::ShowBoard() {
  for (int star = 0; star < kStars; ++star) Star(star).SetPos(PositionOf(star));
}

void StarPuzzle::Slide(int star, double seconds) {
  Sfx(board.state[star] ? kInwardSound : kOutwardSound);
  Star(star).MoveTo(PositionOf(star), seconds);
}

void StarPuzzle::Press(int star) {
  board.Press(star);
  const int first = StarBoard::net1[star];
  const int second = StarBoard::net2[star];
  // Star 0 names star 2 twice, and one slide is enough.
  if (first != second) Slide(first, kFirstLinkTime);
  Slide(second, kSecondLinkTime);
  Slide(star, kSlideTime);
  CommitAfter(kSlideTime);
}

void StarPuzzle::SlideIn() {
  for (int star = 0; star < kStars; ++star) Star(star).SetPos(outer_[star]);
  Rewind();
}

void StarPuzzle::Reset() {
  if (board.state != StartBoard().state) Rewind();
}

void StarPuzzle::Rewind() {
  board = StartBoard();
  for (int star = 0; star < kStars; ++star) Slide(star, kSlideTime);
  CommitAfter(kResetTime);
}

// The board keeps its state; the sprites alone move out, and Celebrate follows when they arrive.
void StarPuzzle::Skip() {
  Sfx(kOutwardSound);
  for (int star = 0; star < kStars; ++star) Star(star).MoveTo(outer_[star], kSlideTime);
  Hold(kSlideTime, [this] { Celebrate(); });
}

// The buttons go first, so that no jingle plays over the door.
void StarPuzzle::Celebrate() {
  session.minigames.MiniGameHide(name());
  Win();
}

}  // namespace ashenveil
