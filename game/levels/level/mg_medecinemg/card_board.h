#pragma once

#include "game/frames/permutation.h"

namespace ashenveil {

// Fifteen cards in fifteen places, both counted in reading order. A card is named by its home.
struct CardBoard {
  static constexpr int kColumns = 3;
  static constexpr int kRows = 5;
  static constexpr int kPlaces = kColumns * kRows;
  using Cards = Permutation<kPlaces>;

  // By place. At the start none is at home.
  Cards cards = Cards::CountedFromOne({5, 4, 7, 11, 9, 8, 12, 10, 15, 2, 13, 14, 3, 6, 1});

  // Counted from 1, as in names and saves.
  static constexpr int RowOf(int place) { return place / kColumns + 1; }
  static constexpr int ColumnOf(int place) { return place % kColumns + 1; }

  bool IsHome(int place) const { return cards[place] == place; }

  bool Solved() const { return cards.Sorted(); }
  Value ToValue() const;
  static std::optional<CardBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
