// What a player may do in the town, the mill and the museum that the story's own order never does.

#include <algorithm>

#include "game/interface/interface.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

// The tests check the effects of leaving the story's order through the driver's trace, the bar and
// the recorded sounds.
class SidePaths : public testing::Test {
 protected:
  void JumpTo(const std::string& event) { game.Run("jump level " + event); }
  long CountInBar(const std::string& item) {
    return std::ranges::count(game.session().interface.InventoryItems(), item);
  }

  // These three must stay in this order: members are built as declared, the walkthrough takes the
  // game, and the player is a reference into the walkthrough.
  TestGame game{AllLevels(), {.platform = "android", .developer = true, .drive = true}};
  Walkthrough walk{game, {.wants_tips = false}};
  Player& player = walk.player;
};

TEST_F(SidePaths, APhoneLeavesTheChipsTheirOwnDrags) {
  JumpTo("win_workshopenter");
  player.GoTo("zz_workshopenter");
  EXPECT_TRUE(game.Traced("SetDragMode false"));
  // Holds only before the win below, which is to bring this very line into the trace.
  EXPECT_FALSE(game.Traced("SetDragMode true"));
  walk.Play({"win_workshopenter"});
  EXPECT_TRUE(game.Traced("SetDragMode true"));
}

TEST_F(SidePaths, ASkippedTalkHandsItsGiftOverOnce) {
  JumpTo("dlg_mansion_robert1");
  game.Run("click gfx_mansion_dlg_mansion_robert1_zone\n settle");
  game.Run("click obj_int_dialog_character_skip\n settle");
  EXPECT_TRUE(player.IsDone("get_ericmedalion"));
  // A count, not a mere look for the item, so that a gift given twice fails too.
  EXPECT_EQ(CountInBar("inv_ericmedalion"), 1);
  walk.Restart();
}

TEST_F(SidePaths, TheStarsAreWonAgainAfterAQuitInTristansTalk) {
  JumpTo("win_secretdoor");
  player.GoTo("zz_secretdoor");
  for (const std::string star : {"1", "3", "4"}) {
    game.Run("click spr_secretdoor_star_" + star + "\n settle");
  }
  // ASSERT ends the test here, because a quit without the talk waiting would prove nothing about
  // it.
  ASSERT_TRUE(game.session().interface.DialogWaitsForPlayer());
  game.Restart();
  game.Run("resume level");
  player.GoTo("zz_secretdoor");
  // One click must now do what took three before the quit: lead to the talk, and leave a single
  // package in the bar.
  player.Run("click spr_secretdoor_star_4\n settle");
  EXPECT_TRUE(player.IsDone("dlg_inmill_tristan2"));
  EXPECT_EQ(CountInBar("inv_package"), 1);
}

// An opened way shares its spot with the close-up that still holds something.
TEST_F(SidePaths, AnOpenedWayLeavesItsCloseUpWithinReach) {
  JumpTo("get_brokenparrot");
  game.Do([&] { game.session().interface.InventoryItemAdd("inv_crowbar"); });
  walk.Play({"use_crowbar_toruins1", "use_crowbar_toruins2", "use_crowbar_toruins3"});
  player.GoTo("rm_ruins");
  walk.Play({"get_brokenparrot"});
}

TEST_F(SidePaths, TheParkFilmSilencesTheMusic) {
  JumpTo("clk_topark");
  walk.Play({"clk_topark"});
  game.Run("click grm_henriettahouse_park\n wait 3");
  EXPECT_TRUE(game.sounds().IsPlaying("aud_fp"));
  // A soundtrack passes once it is stopped; a sound on another channel passes even while it runs.
  for (const RecordedSounds::Sound& sound : game.sounds().played) {
    EXPECT_TRUE(sound.stopped || sound.channel != SoundChannel::kSoundtrack) << sound.path;
  }
}

}  // namespace
}  // namespace ashenveil
