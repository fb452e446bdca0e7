// The old park's veranda, where Henrietta's glue is mixed.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene.h"
#include "game/rules/progress.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

// Tipped into the glue pot, the pot of water stands back on its trivet empty, as played and after
// a restart; the flour and the gum, of which only a little is taken, stand back as they were.
TEST(ParkTest, ThePotOfWaterComesBackEmptyFromTheGluePot) {
  TestGame game;
  const auto alpha = [&](const std::string& name) { return game.scene()[name].alp(); };
  game.Run("jump level clk_veranda\n click gzz_park_veranda\n settle");
  ASSERT_EQ(alpha("spr_veranda_bowler"), 1);
  EXPECT_EQ(alpha("spr_veranda_bowler_water"), 1) << "full before it is tipped";

  game.Run("click gfx_veranda_clk_veranda_zone\n settle");
  ASSERT_TRUE(game.session().progress.IsMet("clk_veranda"));
  game.AsPlayedAndAfterARestart("resume level\n click gzz_park_veranda\n settle", [&] {
    EXPECT_EQ(alpha("spr_veranda_bowler"), 1);
    EXPECT_EQ(alpha("spr_veranda_bowler_water"), 0);
    EXPECT_EQ(alpha("spr_veranda_flour"), 1);
    EXPECT_EQ(alpha("spr_veranda_ingredient_j"), 1);
  });
}

}  // namespace
}  // namespace ashenveil
