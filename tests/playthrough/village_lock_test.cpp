// The pharmacy's lock in Sallowmere, played as the whole-game runs play it.

#include "engine/scene.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

class VillageLock : public testing::TestWithParam<bool> {};

// By its solution, or by the reset and skip buttons.
TEST_P(VillageLock, IsWonAndOpensThePharmacy) {
  TestGame game{AllLevels(), {.developer = true, .drive = true}};
  Walkthrough walk{game, {.level = LevelId::kLevelExt, .skips_puzzles = GetParam()}};
  game.Run("jump levelext win_pharmacyext");
  walk.Play({"win_pharmacyext"});
  EXPECT_TRUE(walk.player.IsDone("win_pharmacyext"));
  EXPECT_TRUE(game.scene()["gho_villageext_pharmacyhoext"].input());
  EXPECT_EQ(walk.player.Place(), "rm_villageext");
}

INSTANTIATE_TEST_SUITE_P(ByHandOrBySkip, VillageLock, testing::Bool());

}  // namespace
}  // namespace ashenveil
