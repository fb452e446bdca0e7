/*
 * Plays the symbol lock on screen: one press chooses a symbol, and another on an allowed place
 * slides it there. Slide moves the sprite while the board still has the old state, and Arrive
 * changes the board once the sprite is there. A symbol that is not yet home stays chosen, ready
 * for its next move. Reset fades to a fresh board, and Skip wins without solving the one in play.
 */
#include "game/levels/level/rm_watermill/symbol_puzzle.h"

#include "game/rules/animations.h"
#include "game/rules/cursors.h"

namespace ashenveil {
namespace {

// Symbol k is entry k - 1, so 8 is the apple.
constexpr std::array kParts = {"windmill_wings", "caterpillar", "sickle", "bread",
                               "drop",           "sunflower",   "wheel",  "apple"};
constexpr double kHoverGlow = 0.65;
constexpr double kTargetGlow = 0.35;
constexpr double kSlideTime = 0.4;
constexpr double kVanishTime = 0.4;
constexpr double kSweepTime = 0.8;  // all symbols fade, for a reset or a skip

}  // namespace

// The place must be taken: a free one holds 0, which would give index -1.
Obj SymbolPuzzle::SymbolOn(int place) const { return Own("spr", kParts[board.state[place] - 1]); }

void SymbolPuzzle::Build() {
  for (int place = 0; place < SymbolBoard::kPlaces; ++place) {
    Control(
        Marker(place), [this, place] { Press(place); },
        [this, place](bool over) { Hover(place, over); });
  }
}

void SymbolPuzzle::ShowBoard() {
  // Hiding the whole set first also covers symbols that have left the board, which the loop below
  // does not reach.
  for (const char* part : kParts) Own("spr", part).SetAlp(0);
  for (int place = 0; place < SymbolBoard::kPlaces; ++place) {
    if (!board.IsFree(place)) SymbolOn(place).SetPos(Marker(place).pos()).SetAlp(1);
  }
}

void SymbolPuzzle::Hover(int place, bool over) {
  const bool taken = !board.IsFree(place);
  session.cursors.ShCur(over && (taken || IsTarget(place)) ? CURSOR_HAND : CURSOR_DEFAULT);
  // A symbol waiting on the hub gets the hand cursor but no hover light.
  if (taken && place != SymbolBoard::kHub) {
    session.anim.Light(SymbolOn(place).name() + "_light", over, kHoverGlow);
  }
}

void SymbolPuzzle::Press(int place) {
  if (!choiced_ && board.IsFree(place)) return;
  Sfx("aud_clk_chip");
  // IsTarget is false with nothing chosen, so the choice is read only when there is one. A press
  // on a free place that is no target just clicks and keeps the choice.
  if (IsTarget(place)) return Slide(*choiced_, place);
  if (choiced_ == place) return Choose(std::nullopt);
  if (!board.IsFree(place)) Choose(place);
}

// Lights the chosen place, and those that its symbol can go to.
void SymbolPuzzle::Choose(std::optional<int> place) {
  choiced_ = place;
  for (int other = 0; other < SymbolBoard::kPlaces; ++other) {
    session.anim.Light(Marker(other).name(), choiced_ == other);
    session.anim.Light(Marker(other).name() + "_link", IsTarget(other), kTargetGlow);
  }
}

void SymbolPuzzle::Slide(int from, int to) {
  Choose(std::nullopt);
  Sfx("aud_slide_chip");
  Hold(Steps().Move(SymbolOn(from).name(), Marker(to).pos(), kSlideTime),
       [this, from, to] { Arrive(from, to); });
}

void SymbolPuzzle::Arrive(int from, int to) {
  // The sprite is looked up before the move, since afterwards its old place is free and no longer
  // leads to it.
  const Obj symbol = SymbolOn(from);
  board.Move(from, to);
  // After a move, `to` is free only if the symbol was dropped there as home.
  const bool at_home = board.IsFree(to);
  if (!at_home) {
    Choose(to);
    return Commit();
  }
  symbol.FadeTo(0, kVanishTime, Ease::kDecelerate);
  Flash(symbol);
  CommitAfter(kVanishTime);
}

void SymbolPuzzle::Flash(const Obj& symbol) {
  Sfx("aud_chip_disapier");
  scene[symbol.name() + "_fx"].SetPos(symbol.pos()).Play("light");
}

void SymbolPuzzle::FadeSymbols(bool shown) {
  for (int place = 0; place < SymbolBoard::kPlaces; ++place) {
    if (board.IsFree(place)) continue;
    SymbolOn(place).SetAlp(shown ? 0 : 1).FadeTo(shown ? 1 : 0, kSweepTime);
    Flash(SymbolOn(place));
  }
}

void SymbolPuzzle::Reset() {
  Sfx("aud_reset_millentrance");
  Choose(std::nullopt);
  FadeSymbols(false);
  // The new board is put in when the old symbols have faded. ShowBoard sets its symbols fully
  // visible, and FadeSymbols at once takes them back to 0 to fade in.
  Hold(kSweepTime, [this] {
    board = StartBoard();
    ShowBoard();
    FadeSymbols(true);
    CommitAfter(kSweepTime);
  });
}

void SymbolPuzzle::Skip() {
  Choose(std::nullopt);
  FadeSymbols(false);
  Hold(kSweepTime, [this] { Win(); });
}

}  // namespace ashenveil
