/*
 * Saves the cards as five rows of three column and row pairs, counted from 1, and reads them back
 * into a permutation, refusing rows of the wrong length and numbers out of range.
 */
#include "game/levels/level/mg_medecinemg/card_board.h"

namespace ashenveil {

Value CardBoard::ToValue() const {
  Value saved = Value::List();
  for (int first = 0; first < kPlaces; first += kColumns) {
    Value row = Value::List();
    for (int place = first; place < first + kColumns; ++place) {
      row.Push(Value::Map({{"x", ColumnOf(cards[place])}, {"y", RowOf(cards[place])}}));
    }
    saved.Push(std::move(row));
  }
  return saved;
}

std::optional<CardBoard> CardBoard::FromValue(const Value& saved) {
  Value numbers = Value::List();
  for (const Value& row : saved.items()) {
    if (row.items().size() != kColumns) return std::nullopt;
    for (const Value& card : row.items()) {
      const int x = card["x"].AsInt();
      const int y = card["y"].AsInt();
      if (x < 1 || x > kColumns || y < 1 || y > kRows) return std::nullopt;
      // Back to a card number counted from 1: x 2 and y 4 give 3 * 3 + 2 = 11.
      numbers.Push((y - 1) * kColumns + x);
    }
  }
  return BoardOf<CardBoard>(Cards::FromValue(numbers));
}

}  // namespace ashenveil
