#include <cmath>
#include <string>

#include "game/levels/level/mg_balance/log_walk.h"
#include "game/rules/hud_handlers.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

TEST(LogWalk, ASteadyHandCrossesInAnyWind) {
  for (int seed = 0; seed < 200; ++seed) {
    Random random(seed);
    LogWalk walk;
    int ticks = 0;
    for (; walk.phase() == LogWalk::Phase::kWalking; ++ticks) {
      walk.Tick(std::clamp(kFieldCentre.x + walk.offset(), 0.0, kFieldWidth), random);
    }
    EXPECT_EQ(walk.phase(), LogWalk::Phase::kAcross) << seed;
    EXPECT_NEAR(ticks * LogWalk::kTick, 80.0 / 3, LogWalk::kTick);
  }
}

TEST(Balance, EachSideWarnsOnceAndAFallLeadsBackToTheStart) {
  TestGame game;
  game.Run("jump level win_balance\n call common.GotoRoom(\"mg_balance\")\n settle");
  const Obj log = game.scene()["obj_balance_layer_up"];
  const Vec start = log.pos();

  game.Run("click obj_balance_start\n move 12,300\n wait 0.35\n move 1012,300\n wait 0.7");
  game.Run("move 512,300\n wait 0.5");
  EXPECT_EQ(game.scene()["fx_balance_fx_blood_left"].alp(), 0);
  EXPECT_EQ(game.scene()["fx_balance_fx_blood_right"].alp(), 1);
  EXPECT_EQ(game.sounds().TimesPlayed("aud_danger"), 2);
  EXPECT_FALSE(game.Try("click grm_balance_garden")["ok"].AsBool());

  game.Run("move 1012,300\n wait 2");
  EXPECT_FALSE(game.sounds().IsPlaying("aud_danger"));
  EXPECT_EQ(log.pos(), start);
  game.Run("click obj_balance_start\n move 512,300\n wait 1");

  // A reset is a fall, and between runs it is nothing.
  const auto reset = [&game] {
    game.Do([&game] { game.session().hud_handlers.ButtonReset_Click(); });
    game.Run("wait 1.2");
  };
  reset();
  reset();
  EXPECT_EQ(log.pos(), start);
  EXPECT_EQ(game.sounds().TimesPlayed("aud_reset_balance"), 2);
  game.Run("click obj_balance_start");
}

// The pole tips towards the side the pointer is on, but never so far that it leaves her fists.
TEST(Balance, ThePoleTipsTowardsThePointerAndStaysInHerHands) {
  TestGame game;
  game.Run("jump level win_balance\n call common.GotoRoom(\"mg_balance\")\n settle");
  const Obj pole = game.scene()["obj_balance_anm_we_hands"];
  game.Run("click obj_balance_start\n move 512,300\n wait 0.3");
  EXPECT_NEAR(pole.ang(), 0, 0.01);
  for (const double x : {60.0, 964.0}) {
    game.Run("move " + std::to_string(static_cast<int>(x)) + ",300\n wait 0.3");
    EXPECT_GT(pole.ang() * (512 - x), 0) << x;
    EXPECT_LE(std::abs(pole.ang()), 0.09) << x;
  }
}

// The brass level above her: the bead on the side that she leans to, in its red ends just when that
// side warns, and the lantern on the rope further along as she walks, and back at the start after a
// fall.
TEST(Balance, TheLevelShowsHerLeanAndHowFarSheHasCome) {
  TestGame game;
  game.Run("jump level win_balance\n call common.GotoRoom(\"mg_balance\")\n settle");
  const Obj bead = game.scene()["spr_balance_gauge_bead"];
  const Obj lantern = game.scene()["spr_balance_gauge_lantern"];
  const Obj right_warning = game.scene()["fx_balance_fx_blood_right"];
  const double set_out = lantern.pos().x;

  game.Run("click obj_balance_start\n move 512,300\n wait 1");
  EXPECT_GT(lantern.pos().x, set_out);
  EXPECT_LT(std::abs(bead.pos().x), 100);

  // Leaning hard to the right, the pointer on the right tips her over that way.
  game.Run("move 1012,300\n wait 0.7");
  EXPECT_EQ(right_warning.alp(), 1);
  EXPECT_GT(bead.pos().x, 100);

  game.Run("wait 2.5");
  EXPECT_EQ(lantern.pos().x, set_out);
}

}  // namespace
}  // namespace ashenveil
