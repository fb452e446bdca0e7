#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

// The first click only holds the sketch up.
const RegisteredSolver kOliviaSketch("get_oliviascetch", [](Player& player) {
  player.Run("click spr_workplace_oliviascetch\n click spr_workplace_oliviascetch_big");
});

}  // namespace
}  // namespace ashenveil
