#include <gtest/gtest.h>

#include "game/rules/progress.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

// The seal opens the garden gate: its swing goes, and the gate stands open where the swing left it,
// after a restart too.
TEST(SquareTest, TheGardenGateStandsOpenOnceTheSealOpensIt) {
  TestGame game;
  const auto shown = [&](const char* name) {
    return game.scene()[name].Exists() && game.scene()[name].visible();
  };
  game.Run("jump level use_statuesign");
  EXPECT_FALSE(shown("spr_entrypoint_gate_open"));

  game.Run("drag inv_statuesign gfx_entrypoint_statuesign_zone\n settle");
  ASSERT_TRUE(game.session().progress.IsEventDone("use_statuesign"));
  EXPECT_FALSE(game.scene()["anm_entrypoint_anim_door2"].Exists());
  EXPECT_TRUE(shown("spr_entrypoint_gate_open"));

  game.Restart();
  game.Run("resume level");
  EXPECT_FALSE(game.scene()["anm_entrypoint_anim_door2"].Exists());
  EXPECT_TRUE(shown("spr_entrypoint_gate_open"));
}

}  // namespace
}  // namespace ashenveil
