#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/rules/progress.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

bool Shown(TestGame& game, const char* name) {
  return game.scene()[name].Exists() && game.scene()[name].visible();
}

// Across the gap, Tristan is seen bound only once Eric has bound him, and so after a restart too.
TEST(GardenTest, TristanIsBoundOnlyOnceEricHasBoundHim) {
  TestGame game;
  const auto shown = [&](const char* name) { return Shown(game, name); };
  game.Run("jump level clk_firsttobreakage");
  EXPECT_TRUE(shown("spr_garden_far_figures"));
  EXPECT_FALSE(shown("spr_garden_far_figures_bound"));

  game.Run(
      "click gzz_garden_tobreakage\n settle\n click gfx_tobreakage_clk_firsttobreakage_zone\n "
      "settle");
  ASSERT_TRUE(game.session().progress.IsEventDone("clk_firsttobreakage"));
  EXPECT_FALSE(shown("spr_garden_far_figures"));
  EXPECT_TRUE(shown("spr_garden_far_figures_bound"));

  game.Restart();
  game.Run("resume level");
  EXPECT_FALSE(shown("spr_garden_far_figures"));
  EXPECT_TRUE(shown("spr_garden_far_figures_bound"));
}

// The card beside the mask gate shows the masks upright, so they stay upright on their tiles while
// the tiles turn, after each turn and on the solved gate.
TEST(GardenTest, TheGateMasksStayUprightAsTheirTilesTurn) {
  TestGame game;
  game.Run("jump level win_goal\n click gzz_garden_goal\n settle");
  const auto expect_upright = [&](const std::string& when) {
    for (const int mask : {1, 2, 11, 14}) {
      const Obj face = game.scene()["spr_goal_face_" + std::to_string(mask)];
      const Vec up = face.ToScreen({0, -10}) - face.ToScreen({0, 0});
      EXPECT_NEAR(up.x, 0, 0.01) << "mask " << mask << " " << when;
      EXPECT_LT(up.y, 0) << "mask " << mask << " " << when;
    }
  };
  expect_upright("at first");
  // A turn takes half a second; the last one leaves the gate solved, and it closes as it opens.
  for (const std::string button : {"1_1", "2_2", "1_1", "3_2"}) {
    game.Run("click obj_goal_button_" + button + "\n wait 0.25");
    expect_upright("while " + button + " turns");
    game.Run("wait 0.35");
    expect_upright("after " + button);
    game.Run("settle");
  }
  EXPECT_TRUE(game.session().progress.IsEventDone("win_goal"));
}

// The seal opens the square's garden gate: its swing goes, and the gate stands open where the swing
// left it, after a restart too.
TEST(GardenTest, TheSquaresGardenGateStandsOpenOnceTheSealOpensIt) {
  TestGame game;
  game.Run("jump level use_statuesign");
  EXPECT_FALSE(Shown(game, "spr_entrypoint_gate_open"));
  game.Run("drag inv_statuesign gfx_entrypoint_statuesign_zone\n settle");
  ASSERT_TRUE(game.session().progress.IsEventDone("use_statuesign"));
  game.AsPlayedAndAfterARestart("resume level", [&] {
    EXPECT_FALSE(game.scene()["anm_entrypoint_anim_door2"].Exists());
    EXPECT_TRUE(Shown(game, "spr_entrypoint_gate_open"));
  });
}

// The squirrel's oak in the park shows what its close-up shows: the squirrel leaves its hollow for
// the bough when it is fed, and the hedgehog leaves the lower hollow for its toadstool, after a
// restart too.
TEST(StatueParkTest, TheOakShowsItsAnimalsWhereTheCloseUpLeavesThem) {
  TestGame game;
  game.Run("jump level use_nuts");
  EXPECT_TRUE(Shown(game, "spr_statuepark_cover_1"));
  EXPECT_FALSE(Shown(game, "spr_statuepark_squirrel_bough"));
  game.Run(
      "click gzz_statuepark_squirrel\n settle\n drag inv_nuts gfx_squirrel_nuts_zone\n settle");
  ASSERT_TRUE(game.session().progress.IsEventDone("use_nuts"));
  EXPECT_FALSE(Shown(game, "spr_statuepark_cover_1"));
  EXPECT_TRUE(Shown(game, "spr_statuepark_squirrel_bough"));
  EXPECT_FALSE(Shown(game, "spr_statuepark_hedgehog_aside"));

  game.Run("jump level use_fungus");
  EXPECT_TRUE(Shown(game, "spr_statuepark_squirrel_bough"));
  EXPECT_TRUE(Shown(game, "spr_statuepark_cover_2"));
  EXPECT_FALSE(Shown(game, "spr_statuepark_hedgehog_aside"));
  game.Run(
      "click gzz_statuepark_squirrel\n settle\n drag inv_fungus gfx_squirrel_fungus_zone\n settle");
  ASSERT_TRUE(game.session().progress.IsEventDone("use_fungus"));
  game.AsPlayedAndAfterARestart("resume level", [&] {
    EXPECT_FALSE(Shown(game, "spr_statuepark_cover_2"));
    EXPECT_TRUE(Shown(game, "spr_statuepark_hedgehog_aside"));
    EXPECT_TRUE(Shown(game, "spr_statuepark_squirrel_bough"));
  });
}

}  // namespace
}  // namespace ashenveil
