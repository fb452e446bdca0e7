#include <algorithm>

#include "game/levels/level/mg_balance/balance_view.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr double kGain = 8;  // pointer units for each unit that the log has swung
constexpr double kReach = 500;

// Watches the log, and follows it with the pointer ten times a second.
void CrossLog(Player& player) {
  const std::string room = player.Room();
  const std::string own = "obj_" + room.substr(room.find('_') + 1);
  const Obj start = player.scene()[own + "_start"];
  player.Run("click " + start.name());
  while (player.InChapter() && !start.input()) {
    const double swing = player.scene()[own + "_anm_we"].pos().x;
    if (std::abs(swing) > LogWalk::LEN_MAX_X * BalanceView::kSwing) player.Fail("fell off the log");
    const double x = kFieldCentre.x + std::clamp(kGain * swing, -kReach, kReach);
    player.Command("move " + std::to_string(static_cast<int>(x)) + ",300");
    player.Command("wait 0.08");
  }
}

const RegisteredSolver kBalance("win_balance", CrossLog);

}  // namespace
}  // namespace ashenveil
