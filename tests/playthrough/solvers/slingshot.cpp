#include <cmath>

#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr char kWin[] = "win_alcove";
constexpr char kShot[] = "click obj_alcove_win_alcove_shoot";
constexpr double kWindowMiddle = -7;
constexpr int kPatience = 3000;  // glances at the gauge

// The first shot is wild, as a beginner's is.
void ShootTheBadgeDown(Player& player) {
  const Obj runner = player.scene()["spr_alcove_shoot_root_frame_runner"];
  player.Run(kShot);
  player.Command("wait 1.5");
  for (int glance = 0; glance < kPatience && !player.IsDone(kWin); ++glance) {
    player.Command("wait 0.02");
    if (std::abs(runner.pos().y - kWindowMiddle) > 8) continue;
    player.Command(kShot);
    player.Command("wait 3");
  }
}

const RegisteredSolver kSlingshot(kWin, ShootTheBadgeDown);

}  // namespace
}  // namespace ashenveil
