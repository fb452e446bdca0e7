/*
 * Draws the sequence for the current stage, collects the presses and compares the two when the
 * attempt is full. A correct attempt raises the stage; a new sequence is drawn only by another
 * call to CreateSequence.
 */
#include "game/levels/level/inventory/gordonnotes/crystal_board.h"

#include <algorithm>
#include <array>

namespace ashenveil {
namespace {

// The stage at which each crystal joins in.
constexpr std::array<int, CrystalBoard::kCrystals> kFirstStage = {1, 3, 1, 1, 2};

}  // namespace

void CrystalBoard::CreateSequence(Random& random) {
  etalon.clear();
  data_in.clear();
  const auto is_free = [this](int crystal) {
    return kFirstStage[crystal - 1] <= state && std::ranges::count(etalon, crystal) == 0;
  };
  // Crystals 1, 3 and 4 give a length of 3 at stage 1; crystal 5 makes it 4, and crystal 2 makes
  // it 5.
  const auto length = std::ranges::count_if(kFirstStage, [this](int at) { return at <= state; });
  while (std::ssize(etalon) < length) {
    // A capped or used crystal passes the draw to the next number, with 5 wrapping to 1. At stage
    // 1 a draw of 2 becomes 3, or 4 if 3 is taken. The length equals the number of uncapped
    // crystals, so a free one remains while this loop runs.
    int crystal = random.Int(1, kCrystals);
    while (!is_free(crystal)) crystal = crystal % kCrystals + 1;
    etalon.push_back(crystal);
  }
}

CrystalBoard::Verdict CrystalBoard::Press(int crystal) {
  data_in.push_back(crystal);
  if (data_in.size() < etalon.size()) return Verdict::kGoOn;
  if (data_in != etalon) return Verdict::kWrong;
  ++state;
  return Verdict::kCorrect;
}

std::optional<CrystalBoard> CrystalBoard::FromValue(const Value& saved) {
  const int stage = saved.AsInt();
  // The value 4, reached by solving the last stage, is refused too.
  if (stage < 1 || stage > kStages) return std::nullopt;
  return CrystalBoard{.state = stage};
}

}  // namespace ashenveil
