/*
 * Draws the ring board and its lamps and turns presses into changes of the board. Build ties each
 * picture of a ring to the same press, and ShowBoard leaves just the picture of the current turn
 * visible and open to input. A press updates the board, then the pictures, then the ring's lamp,
 * and ends in a save or a delayed commit. Reset and Skip step the rings through TurnTowards until
 * they match a target.
 */
#include "game/levels/level/rm_atmuseum/fountain_view.h"

#include "game/rules/timers.h"

namespace ashenveil {
namespace {

constexpr double kLampAnswer = 0.4;
constexpr double kLampFade = 0.3;
constexpr double kStep = 0.3;
constexpr int kBlinks = 3;
// Outlasts the blinking, whose last key falls at 2 * 3 * 0.3 = 1.8.
constexpr double kPreview = 1.9;

}  // namespace

Obj FountainView::Face(int ring, int turn) const {
  return Own("spr", std::to_string(ring + 1), turn + 1);
}

Obj FountainView::Lamp(int lamp) const {
  return Own("spr", "light_disk" + std::to_string(lamp + 1));
}

void FountainView::Build() {
  for (int ring = 0; ring < FountainBoard::kRingCount; ++ring) {
    for (int turn = 0; turn < FountainBoard::kRings[ring].positions; ++turn) {
      Control(Face(ring, turn), [this, ring] { Press(ring); });
    }
  }
}

void FountainView::ShowBoard() {
  for (int ring = 0; ring < FountainBoard::kRingCount; ++ring) {
    for (int turn = 0; turn < FountainBoard::kRings[ring].positions; ++turn) {
      const bool current = turn == board.turns[ring];
      Face(ring, turn).SetVisible(current).SetInput(current);
    }
  }
}

void FountainView::Start() {
  for (int lamp = 0; lamp < FountainBoard::kLampCount; ++lamp) {
    if (board.Burns(lamp)) Lamp(lamp).SetAlp(1);
  }
  Own("obj", "win_fountain_zoom").Enable();
}

void FountainView::Preview(Callback then) {
  Keys blinking;
  // Even keys are dark, so the inclusive bound adds a seventh key that ends the third blink in the
  // dark.
  for (int key = 0; key <= 2 * kBlinks; ++key) {
    blinking.push_back({key * kLampFade, Ease::kLinear, key % 2 == 0 ? 0.0 : 1.0});
  }
  for (int lamp = 0; lamp < FountainBoard::kLampCount; ++lamp) {
    Lamp(lamp).Animate(Channel::kAlp, blinking);
  }
  Sfx("aud_signs_shines");
  session.timers.StartTimer(kPreview, std::move(then));
}

void FountainView::FadeLamps(double alp) {
  for (int lamp = 0; lamp < FountainBoard::kLampCount; ++lamp) Lamp(lamp).FadeTo(alp, kLampFade);
}

void FountainView::TurnRing(int ring) {
  board.Turn(ring);
  ShowBoard();
  Sfx("aud_clk_rock");
}

void FountainView::Press(int ring) {
  const int lamp = FountainBoard::kRings[ring].lamp;
  // Taken before the turn, since a lamp depends on several rings and only a change in its state
  // should be answered.
  const bool burned = board.Burns(lamp);
  TurnRing(ring);
  if (board.Burns(lamp) != burned) {
    Lamp(lamp).FadeTo(burned ? 0 : 1, kLampAnswer);
    Sfx("aud_sign_shines");
  }
  // The solving press lights a last lamp, so the commit waits out its fade.
  board.Solved() ? CommitAfter(kLampAnswer) : Save();
}

// Rings only turn forwards, and all that are astray turn together.
void FountainView::TurnTowards(const FountainBoard& target) {
  if (board.turns == target.turns) return Commit();
  for (int ring = 0; ring < FountainBoard::kRingCount; ++ring) {
    if (board.turns[ring] != target.turns[ring]) TurnRing(ring);
  }
  // Each step recompares the boards: a ring of 4 at turn 3 with target 1 passes 0 and stops after
  // two steps. The target is captured by copy because the caller's board may be a temporary, gone
  // before the next step.
  Hold(kStep, [this, target] { TurnTowards(target); });
}

void FountainView::Reset() {
  TurnTowards(StartBoard());
  // Turning rings through TurnTowards does not touch the lamps, so they are darkened separately.
  FadeLamps(0);
}

void FountainView::Skip() { TurnTowards(FountainBoard::Upright()); }

}  // namespace ashenveil
