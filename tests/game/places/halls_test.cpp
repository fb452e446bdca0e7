#include <gtest/gtest.h>

#include <limits>

#include "game/levels/level/rm_grandhall/dial.h"
#include "game/rules/locks.h"
#include "game/rules/progress.h"
#include "game/shell/navigation.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

TEST(DialTest, RefusesDamagedSaves) {
  EXPECT_EQ(Dial::AngleFrom(-7.5), -7.5);
  for (const Value& saved : {Value(), Value("east"), Value(true), Value::List({1}), Value(1e300),
                             Value(std::numeric_limits<double>::quiet_NaN())}) {
    EXPECT_EQ(Dial::AngleFrom(saved), Dial::kStartAngle);
  }
}

TEST(DialTest, AReleaseOffTheMarkOutlastsAResetAndARestart) {
  TestGame game;
  const auto angle = [&] { return game.scene()["spr_tosmallhall_arrow"].ang(); };
  game.Run("jump level win_tosmallhall\n click gzz_grandhall_tosmallhall\n settle");
  game.Run("drag spr_tosmallhall_arrow2 txt_tosmallhall_riddle\n settle");
  const double released = angle();
  EXPECT_NEAR(released, 1.5 * kPi, 0.3);

  game.Run("click obj_int_button_reset\n settle");
  EXPECT_DOUBLE_EQ(angle(), Dial::kStartAngle);
  game.Restart();
  game.Run("resume level\n click gzz_grandhall_tosmallhall\n settle");
  EXPECT_NEAR(angle(), released, 1e-6);
}

// Enters the small hall, skips the video that starts there, and stops while the door swings shut.
void SkipToClosingDoor(TestGame& game) {
  game.Do([&] { game.session().navigation.GotoRoom("rm_smallhall"); });
  game.Run("wait 5\n click obj_int_dialog_video_skip\n wait 0.9");
  EXPECT_TRUE(game.scene()["anm_smallhall_anim_smallhall_door"].IsPlaying());
}

TEST(SmallHallTest, NobodyLeavesBetweenTheDiversionAndTristansTalk) {
  TestGame game;
  game.Run("jump level win_tosmallhall");
  SkipToClosingDoor(game);
  EXPECT_TRUE(game.session().locks.locked());
}

TEST(SmallHallTest, NobodyLeavesBeforeTheMenaceHasEnded) {
  TestGame game;
  game.Run("jump level use_beetle\n click grm_smallhall_grandhall\n settle");
  game.Do([&] { game.session().progress.SetEventDone("get_stainedglasspiece3"); });
  SkipToClosingDoor(game);
  EXPECT_TRUE(game.session().locks.locked());
  game.Run("settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("clk_menace"));
}

}  // namespace
}  // namespace ashenveil
