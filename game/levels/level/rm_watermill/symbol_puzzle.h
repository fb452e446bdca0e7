#pragma once

#include <optional>

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_watermill/symbol_board.h"

namespace ashenveil {

// The symbols on the mill door: a click chooses one, and a second click sends it to a lit place.
class SymbolPuzzle final : public BoardPuzzle<SymbolBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;

 private:
  void Build() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;

  void Hover(int place, bool over);
  void Press(int place);
  void Choose(std::optional<int> place);
  void Slide(int from, int to);
  void Arrive(int from, int to);
  void FadeSymbols(bool shown);
  void Flash(const Obj& symbol);

  bool IsTarget(int place) const { return choiced_ && board.CanMove(*choiced_, place); }
  Obj Marker(int place) const { return Own("spr", "controller", place + 1); }
  Obj SymbolOn(int place) const;

  std::optional<int> choiced_;
};

}  // namespace ashenveil
