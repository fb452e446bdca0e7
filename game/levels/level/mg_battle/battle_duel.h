#pragma once

#include <optional>
#include <string>

#include "game/frames/puzzle.h"
#include "game/levels/level/mg_battle/battle_stage.h"

namespace ashenveil {

// Takes the player's swaps and runs each turn: its waves, its score and Eric's answer.
class BattleDuel : public BoardPuzzle<BattleBoard> {
 public:
  BattleDuel(Session& owner, const std::string& token)
      : BoardPuzzle(owner, token), stage_(owner, token) {
    saves_start_board = true;
    stage_.flights_timed_by_sum = replayed();
  }

  // The object that takes a cell's clicks.
  static std::string ControlName(const std::string& token, GridCell cell);

 private:
  using Move = BattleBoard::Move;

  struct Turn {
    int combo_counter = 0;  // the number of the wave
    double pending_score = 0;
    // Charges in flight, and one for the board until it has come to rest.
    int awaited = 1;
    bool ash_burst = false;
  };

  void Build() override;
  void BuildControl(GridCell cell);
  BattleBoard StartBoard() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;

  void Press(GridCell cell);
  void Pull(GridCell cell);
  void Select(std::optional<GridCell> cell);
  void Swap(const Move& move);

  void BlowUp(const std::optional<Move>& swap);
  void Score(const BattleBoard::Blow& blow);
  void DropDown();
  void AfterFall();
  void PlayerAction(BlockType arrived);
  void EndTurn();
  void EnemyLockBlocks();
  void NoMovesDrop();
  void PopAll(Callback then);

  double BarTarget() const;
  void UpdateBar();
  void After(double seconds, Callback action) const;

  BattleStage stage_;
  Random random_;  // for all that changes the board
  Turn turn_;
  std::optional<GridCell> selected_;
  std::optional<Vec> drag_pos_;
  double bar_shown_ = 0;
  double bar_target_ = 0;
  bool gold_leads_ = false;
};

}  // namespace ashenveil
