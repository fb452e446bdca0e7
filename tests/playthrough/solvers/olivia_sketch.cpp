#include "engine/scene.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr char kHeldUp[] = "spr_workplace_oliviascetch_big";

// The first click only holds the sketch up, unless someone held it up already and left it so.
const RegisteredSolver kOliviaSketch("get_oliviascetch", [](Player& player) {
  if (!player.scene()[kHeldUp].input()) player.Run("click spr_workplace_oliviascetch");
  player.Run(std::string("click ") + kHeldUp);
});

}  // namespace
}  // namespace ashenveil
