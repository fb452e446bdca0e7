/*
 * Keeps the puzzle's rules apart from its view: a press changes the flags and reports what
 * happened, and a saved list is checked before it becomes a board.
 */
#include "game/levels/levelext/rm_atworkshopext/ladder_board.h"

#include <algorithm>
#include <utility>

namespace ashenveil {

LadderBoard::Press LadderBoard::Light(int light) {
  // Every press ends the pending selection, even one on a burning lamp; only the first-press
  // branch below sets a new one.
  const std::optional<int> first = std::exchange(selected, std::nullopt);
  if (lit[light]) return Press::kAlreadyLit;
  if (!first) {
    selected = light;
    return Press::kSelected;
  }
  if (*first == light) return Press::kDeselected;
  if (kPartner[*first] != light) return Press::kWrongPair;
  lit[light] = lit[*first] = true;
  return Press::kPaired;
}

bool LadderBoard::Solved() const {
  return std::ranges::all_of(lit, [](bool on) { return on; });
}

std::optional<LadderBoard> LadderBoard::FromValue(const Value& saved) {
  if (!saved.IsList() || saved.items().size() != kLights) return std::nullopt;
  LadderBoard board;
  for (int light = 0; light < kLights; ++light) {
    if (!saved.At(light).IsBool()) return std::nullopt;
    board.lit[light] = saved.At(light).AsBool();
  }
  // A half-lit pair could never be completed, since its burning lamp answers kAlreadyLit.
  for (int light = 0; light < kLights; ++light) {
    if (board.lit[light] != board.lit[kPartner[light]]) return std::nullopt;
  }
  return board;
}

}  // namespace ashenveil
