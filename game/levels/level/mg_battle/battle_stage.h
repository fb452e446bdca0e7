#pragma once

#include <array>
#include <string>

#include "game/levels/level/mg_battle/battle_board.h"
#include "game/session.h"

namespace ashenveil {

// All that moves in the duel: blocks, sparks, floating texts and the score bar. It decides nothing.
class BattleStage : public Service {
 public:
  static constexpr double kPitch = 88;
  static constexpr double kSwapTime = 0.2;
  static constexpr double kMissTime = 0.5;

  BattleStage(Session& owner, std::string token) : Service(owner), token_(std::move(token)) {}

  static Vec CentreOf(GridCell cell);

  // A replay times each flight by the length of the sum of its two ends, not of their distance.
  bool flights_timed_by_sum = false;

  // ---- Blocks: battle_stage.cpp ----
  void Show(const BattleBoard& board);
  void AddBlock(GridCell cell, const BattleBlock& block, bool grows = false);
  void Burst(GridCell cell, BlockType type);
  void Swell(GridCell cell, double delay, Callback then);
  void Highlight(GridCell cell, bool on);
  void Chain(GridCell cell, bool grows);
  void RattleChain(GridCell cell);
  void BreakChains(const BattleBoard& board);  // those that the board no longer has
  void Swap(const BattleBoard::Move& move);
  void SwapAndReturn(const BattleBoard::Move& move);
  // Gives the seconds until the last block is at rest.
  double Drop(const std::vector<BattleBoard::Fall>& falls, const BattleBoard& board);

  // ---- Effects: battle_effects.cpp ----
  void Shake(int wave);
  void Charge(GridCell from, BlockType side, Callback arrived);
  void Shoot(GridCell target, Callback arrived);
  void ShowPoints(const BattleBoard::Blow& blow, int wave);
  void Announce(const std::string& key, double extra_seconds);
  void FadeToBrightness(double brightness, double seconds, Callback then);
  void SetBar(double share);
  // The bar flares when the score moves: gold for a gain, purple for a loss.
  void Pulse(bool gain);
  // Olivia and Eric take the stance of the side that leads, at once or by a cross-fade.
  void Lead(bool gold_leads, bool at_once);
  // A charge has reached its side: the bell rings and Eric reels, or the ash swells in him and
  // Olivia flinches.
  void Welcome(BlockType side);

 private:
  Obj Own(const std::string& prefix, const std::string& subject) const;
  Obj Block(GridCell cell) const;
  Obj Part(GridCell cell, const std::string& part) const;
  Obj AddPart(GridCell cell, const std::string& part, const Obj& pattern, bool grows = false);
  std::string& NameAt(GridCell cell) { return blocks_[cell.row][cell.column]; }
  void Carry(const BattleBoard::Move& move, bool returns);

  Obj Spawn(const Obj& pattern, Vec pos);  // a copy, in front of the board
  void Flash(const std::string& effect, Vec pos);
  void Wander(const Obj& object, Vec to, double seconds, Callback arrived = {});
  void Fly(const Obj& sparks, Vec to, double speed, Callback arrived);
  void Float(const Obj& text, double extra_seconds, Callback gone = {});
  Vec Jitter(int reach);

  std::string token_;
  std::array<std::array<std::string, BattleBoard::kColumns>, BattleBoard::kRows> blocks_;
  int block_counter_ = 0;
  bool gold_leads_ = false;
};

}  // namespace ashenveil
