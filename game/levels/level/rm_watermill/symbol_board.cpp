/*
 * Applies the rules of the lock: a move joins the hub and one other place, and a symbol that
 * reaches home is dropped, so the empty board is the solved one. FromValue turns away saved states
 * that these rules could not leave.
 */
#include "game/levels/level/rm_watermill/symbol_board.h"

#include <algorithm>
#include <utility>

namespace ashenveil {
namespace {

constexpr int kSails = 1;
constexpr int kLastSymbol = 8;

int HomeOf(int symbol) { return symbol - 1; }

}  // namespace

bool SymbolBoard::CanMove(int from, int to) const {
  // Staying in place is ruled out too, as no place is both taken and free.
  return !IsFree(from) && IsFree(to) && (from == kHub || to == kHub);
}

void SymbolBoard::Move(int from, int to) {
  if (!CanMove(from, to)) return;
  const int symbol = std::exchange(state[from], kFree);
  // Symbol 8 moved from place 1 to the hub is stored there; moved on to place 7, its home, it is
  // not.
  if (HomeOf(symbol) != to) state[to] = symbol;
}

bool SymbolBoard::Solved() const { return std::ranges::count(state, kFree) == kPlaces; }

std::optional<SymbolBoard> SymbolBoard::FromValue(const Value& saved) {
  const auto symbols = saved.AsInts(kPlaces, kFree, kLastSymbol);
  if (!symbols) return std::nullopt;
  SymbolBoard board;
  for (int place = 0; place < kPlaces; ++place) {
    const int symbol = board.state[place] = (*symbols)[place];
    if (symbol == kFree) continue;
    // Free places may repeat, so the count is made for symbols alone.
    const bool repeated = std::ranges::count(*symbols, symbol) > 1;
    if (repeated || symbol == kSails || HomeOf(symbol) == place) return std::nullopt;
  }
  return board;
}

}  // namespace ashenveil
