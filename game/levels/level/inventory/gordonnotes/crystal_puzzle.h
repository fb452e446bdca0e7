#pragma once

#include <array>
#include <string>

#include "game/frames/puzzle.h"
#include "game/levels/level/inventory/gordonnotes/crystal_board.h"

namespace ashenveil {

// The crystals on the notebook's cover flash in turn, and the player answers them.
class CrystalPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Start() override;
  void ShineInWave();  // as the lock gives

 private:
  void Build() override;
  void Restore(const Value& saved) override;
  void Reset() override { Demonstrate(); }
  void Skip() override;

  void Demonstrate();
  void Press(int crystal);
  void Judge(CrystalBoard::Verdict verdict);
  void ShineAll(const std::string& sound, Color color);
  void Ring(int crystal, const Obj& glow, double seconds);
  std::array<Obj, 2> Glows(int crystal) const;
  Obj Cap(int stage) const { return Own("spr", "lock", stage); }  // comes off after that stage
  Obj BaredStone(int stage) const { return Own("inv", "st_stone", stage); }  // on the bar icon

  CrystalBoard board_;
};

}  // namespace ashenveil
