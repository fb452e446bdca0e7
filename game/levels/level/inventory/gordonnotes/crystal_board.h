#pragma once

#include <optional>
#include <vector>

#include "engine/random.h"
#include "engine/value.h"

namespace ashenveil {

// The crystal lock of Gordon's notebook: repeat three sequences, each a crystal longer than the
// last. Crystals and stages count from 1, as in their names and in the save.
struct CrystalBoard {
  static constexpr int kCrystals = 5;
  static constexpr int kStages = 3;

  enum class Verdict { kGoOn, kCorrect, kWrong };

  int state = 1;             // the stage, which is all that is saved
  std::vector<int> etalon;   // the sequence to repeat
  std::vector<int> data_in;  // the player's attempt so far

  // Begins an attempt: every crystal that is uncapped at this stage, in a new order.
  void CreateSequence(Random& random);
  // An attempt is judged only when it is complete. A correct one leads to the next stage.
  Verdict Press(int crystal);

  bool Solved() const { return state > kStages; }
  Value ToValue() const { return state; }
  static std::optional<CrystalBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
