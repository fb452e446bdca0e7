// Mother Sedge's riddles, played as the whole-game runs play them.

#include "engine/scene.h"
#include "game/interface/interface.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

TEST(WitchRiddles, ThePlayerAnswersThemAllAndLeavesWithTheRecipe) {
  TestGame game{AllLevels(), {.developer = true, .drive = true}};
  Walkthrough walk{game, {.level = LevelId::kLevelExt, .wants_tips = false}};
  game.Run("jump levelext use_lizardext");
  game.Do([&] { game.session().interface.InventoryItemAdd("inv_lizardext"); });
  walk.Play({"use_lizardext"});
  EXPECT_TRUE(walk.player.IsDone("dlg_witchhouseext_witchext1"));
  // The sixth riddle's candle stays lit, as the board left it when it flew out.
  EXPECT_EQ(game.scene()["spr_witchhouseext_mmgriddleext_levelmark_6_light"].alp(), 1);
}

}  // namespace
}  // namespace ashenveil
