#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_atmuseum/fountain_board.h"

namespace ashenveil {

// Three medallions of rings, a lamp above each. A ring has a picture for each of its positions.
class FountainView : public BoardPuzzle<FountainBoard> {
 public:
  explicit FountainView(Session& owner) : BoardPuzzle(owner, "fountain") { saves_won_board = true; }

  void Start() override;
  void Preview(Callback then);  // the lamps blink as the fountain wakes
  void FadeLamps(double alp);

 private:
  void Build() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;

  Obj Face(int ring, int turn) const;
  Obj Lamp(int lamp) const;
  void Press(int ring);
  void TurnRing(int ring);
  void TurnTowards(const FountainBoard& target);
};

}  // namespace ashenveil
