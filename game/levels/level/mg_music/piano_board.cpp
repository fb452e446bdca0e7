/*
 * Holds the piano's fixed data, its keys and three patterns, and the rules that work on them: a
 * press flips lamps of the current panel, and a board is turned into a saved value and back.
 */
#include "game/levels/level/mg_music/piano_board.h"

namespace ashenveil {

const std::vector<PianoKey>& PianoKeys() {
  // Keys 2 and 7 share a mask, and so do 12 and 9, so either one undoes the other's press.
  static const std::vector<PianoKey> kKeys{
      {16, "aud_c1", {{0, 0}, {1, 0}}},        {15, "aud_d1", {{1, 1}, {2, 1}}},
      {14, "aud_e1", {{1, 1}, {2, 2}}},        {13, "aud_f1", {{0, 0}, {2, 2}}},
      {12, "aud_g1", {{1, 0}, {1, 1}}},        {11, "aud_a1", {{2, 0}, {2, 2}}},
      {1, "aud_b1", {{2, 1}, {2, 2}}},         {2, "aud_c2", {{0, 2}, {1, 2}}},
      {3, "aud_d2", {{0, 1}, {1, 1}, {2, 1}}}, {4, "aud_e2", {{1, 2}, {2, 2}}},
      {5, "aud_f2", {{0, 1}, {2, 1}}},         {6, "aud_g2", {{0, 1}, {0, 2}}},
      {7, "aud_a2", {{0, 2}, {1, 2}}},         {8, "aud_b2", {{0, 0}, {0, 1}}},
      {9, "aud_c3", {{1, 0}, {1, 1}}},         {10, "aud_d3", {{0, 1}, {1, 2}}},
  };
  return kKeys;
}

const PianoBoard::Lamps& PianoBoard::Target(int level) {
  static constexpr std::array kTargets{
      Lamps{{{{0, 0, 1}, {0, 0, 0}, {1, 0, 0}}}},
      Lamps{{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
      Lamps{{{{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}}},
  };
  return kTargets[level - 1];
}

void PianoBoard::Press(const PianoKey& key) {
  // Flipping makes a second press of a key undo the first, and the order of presses does not
  // matter.
  for (const GridCell cell : key.mask) lamps()[cell] ^= 1;
}

Value PianoBoard::ToValue() const {
  Value panels = Value::List();
  for (const Lamps& panel : map) panels.Push(panel.ToValue());
  return Value::Map({{"lvl", lvl}, {"map", panels}});
}

std::optional<PianoBoard> PianoBoard::FromValue(const Value& saved) {
  PianoBoard board{.lvl = saved["lvl"].AsInt()};
  // The level is checked here because lamps and Target index with it unchecked.
  if (board.lvl < 1 || board.lvl > kLevels) return std::nullopt;
  for (int panel = 0; panel < kLevels; ++panel) {
    const auto lamps = Lamps::FromValue(saved["map"].At(panel), 1);
    if (!lamps) return std::nullopt;
    board.map[panel] = *lamps;
  }
  return board;
}

}  // namespace ashenveil
