/*
 * Holds the tune as one count of notes played, and turns that count into a saved list of lit lamps
 * and back.
 */
#include "game/levels/level/rm_ruins/tune_board.h"

namespace ashenveil {

TuneBoard::Outcome TuneBoard::Press(int lamp) {
  if (lamp == played) ++played;
  if (IsLit(lamp)) return Outcome::kLit;
  if (played == 0) return Outcome::kFalseStart;
  played = 0;
  return Outcome::kWrongNote;
}

Value TuneBoard::ToValue() const {
  Value saved = Value::List();
  for (int lamp = 0; lamp < kLamps; ++lamp) saved.Push(IsLit(lamp));
  return saved;
}

std::optional<TuneBoard> TuneBoard::FromValue(const Value& saved) {
  // Tries zero to five lit lamps, so a full list gives nullopt just as a misshapen one does.
  for (TuneBoard board; !board.Solved(); ++board.played) {
    if (board.ToValue() == saved) return board;
  }
  return std::nullopt;
}

}  // namespace ashenveil
