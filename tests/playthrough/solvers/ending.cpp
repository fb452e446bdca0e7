/*
 * Clicks the window that belongs to an ending; the solver registered for "clk_outro3" takes the
 * first.
 */
#include "tests/playthrough/solvers/ending.h"

#include "tests/playthrough/solver.h"

namespace ashenveil {

void ChooseEnding(Player& player, int ending) {
  player.Run("click spr_breakage_window_" + std::to_string(ending));
}

namespace {

const RegisteredSolver kEnding("clk_outro3", [](Player& player) { ChooseEnding(player, 1); });

}  // namespace
}  // namespace ashenveil
