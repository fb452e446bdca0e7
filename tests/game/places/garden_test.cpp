#include <gtest/gtest.h>

#include "game/rules/progress.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

// Across the gap, Tristan is seen bound only once Eric has bound him, and so after a restart too.
TEST(GardenTest, TristanIsBoundOnlyOnceEricHasBoundHim) {
  TestGame game;
  const auto shown = [&](const char* name) {
    return game.scene()[name].Exists() && game.scene()[name].visible();
  };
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

}  // namespace
}  // namespace ashenveil
