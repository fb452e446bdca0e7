#include "game/levels/level/rm_atworkshop/flower_board.h"

#include <algorithm>

#include "game/frames/saved_numbers.h"

namespace ashenveil {
namespace {

// A row of five, whose ends and middle are joined to a place above and a place below.
constexpr std::array<std::pair<int, int>, 10> kLinks = {
    {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {0, 1}, {0, 3}, {0, 5}, {1, 6}, {3, 6}, {5, 6}}};

bool Linked(int a, int b) {
  return std::ranges::count(kLinks, std::pair{std::min(a, b), std::max(a, b)}) > 0;
}

}  // namespace

bool FlowerBoard::Move(int from, int to) {
  if (places[from] == kEmpty || places[to] != kEmpty || !Linked(from, to)) return false;
  std::swap(places[from], places[to]);
  return true;
}

std::optional<FlowerBoard> FlowerBoard::FromValue(const Value& saved) {
  const auto codes = SavedNumbers<kPlaces>(saved, kEmpty, kFlowers);
  if (!codes || !std::ranges::is_permutation(*codes, kGoal)) return std::nullopt;
  return FlowerBoard{*codes};
}

}  // namespace ashenveil
