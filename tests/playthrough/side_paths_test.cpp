// What a player may do in the town, the mill and the museum that the story's own order never does.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/interface/interface.h"
#include "tests/playthrough/snapshot.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

class SidePaths : public testing::Test {
 protected:
  void JumpTo(const std::string& event) { game.Run("jump level " + event); }
  long CountInBar(const std::string& item) {
    return std::ranges::count(game.session().interface.InventoryItems(), item);
  }

  // Where every picture of a close-up lies, once the pointer is off them.
  Snapshot Layout(const std::string& zone) {
    player.Run("move 1,1\n wait 2");
    Snapshot layout;
    AddLayout(game.scene()[zone], layout);
    return layout;
  }

  void AddLayout(const Obj& object, Snapshot& layout) {
    if (!object.visible() || object.alp() == 0) return;
    if (object.kind() == Kind::kSprite && !object.props().res.empty()) {
      const Vec at = object.ScreenPos();
      layout.insert(fmt::format("{} at {},{}, turned {}", object.props().res, std::lround(at.x),
                                std::lround(at.y), std::lround(100 * object.ang())));
    }
    for (const std::string& child : object.children()) AddLayout(game.scene()[child], layout);
  }

  TestGame game{AllLevels(), {.platform = "android", .developer = true, .drive = true}};
  Walkthrough walk{game, {.wants_tips = false}};
  Player& player = walk.player;
};

TEST_F(SidePaths, AHalfDoneBoardOutlastsARestart) {
  struct Case {
    std::string event;
    std::string zone;
    std::vector<std::string> clicks;
    bool overlay = false;
  };
  const Case cases[] = {
      {"win_portrait", "portrait", {"spr_portrait_aaa", "spr_portrait_bbb"}},
      {"win_shoeshelf",
       "shoeshelf",
       {"spr_shoeshelf_light_1_1", "spr_shoeshelf_light_1_2", "spr_shoeshelf_light_3_2"},
       true},
      {"win_royale1", "royale", {"spr_royale_light_1", "spr_royale_light_2"}},
      {"win_code", "towatermill", {"spr_towatermill_light9", "spr_towatermill_light1"}},
      {"win_millentrance",
       "millentrance",
       {"spr_millentrance_controller_7", "spr_millentrance_controller_9",
        "spr_millentrance_controller_9"}},
      {"win_secretdoor", "secretdoor", {"spr_secretdoor_star_2"}},
      {"win_workshopenter",
       "workshopenter",
       {"obj_workshopenter_dot_4_1", "spr_workshopenter_dot_4_2"}},
      {"win_tofrontgarden",
       "tofrontgarden",
       {"obj_tofrontgarden_mmg_dot_2", "obj_tofrontgarden_mmg_dot_1"},
       true},
      {"win_basrelief", "shield", {"spr_shield_44", "spr_shield_11"}},
      {"win_fountain", "fountain", {"spr_fountain_4_3", "spr_fountain_5_2", "spr_fountain_5_3"}},
  };
  for (const Case& puzzle : cases) {
    SCOPED_TRACE(puzzle.event);
    const std::string zone = "zz_" + puzzle.zone;
    const auto open = [&] {
      player.GoTo(zone);
      if (puzzle.overlay) player.Run(fmt::format("click gfx_{0}_win_{0}_zone", puzzle.zone));
      return Layout(zone);
    };
    JumpTo(puzzle.event);
    const Snapshot fresh = open();
    for (const std::string& piece : puzzle.clicks) player.Run("click " + piece + "\n settle");
    const Snapshot played = Layout(zone);
    EXPECT_NE(played, fresh);

    game.Restart();
    game.Run("resume level");
    EXPECT_EQ(Differences(played, open()), "");
  }
}

TEST_F(SidePaths, APhoneLeavesTheChipsTheirOwnDrags) {
  JumpTo("win_workshopenter");
  player.GoTo("zz_workshopenter");
  EXPECT_TRUE(game.Traced("SetDragMode false"));
  EXPECT_FALSE(game.Traced("SetDragMode true"));
  walk.Play({"win_workshopenter"});
  EXPECT_TRUE(game.Traced("SetDragMode true"));
}

TEST_F(SidePaths, ASkippedTalkHandsItsGiftOverOnce) {
  JumpTo("dlg_mansion_robert1");
  game.Run("click gfx_mansion_dlg_mansion_robert1_zone\n settle");
  game.Run("click obj_int_dialog_character_skip\n settle");
  EXPECT_TRUE(player.IsDone("get_ericmedalion"));
  EXPECT_EQ(CountInBar("inv_ericmedalion"), 1);
  walk.Restart();
}

TEST_F(SidePaths, TheStarsAreWonAgainAfterAQuitInTristansTalk) {
  JumpTo("win_secretdoor");
  player.GoTo("zz_secretdoor");
  for (const std::string star : {"1", "3", "4"}) {
    game.Run("click spr_secretdoor_star_" + star + "\n settle");
  }
  ASSERT_TRUE(game.session().interface.DialogWaitsForPlayer());
  game.Restart();
  game.Run("resume level");
  player.GoTo("zz_secretdoor");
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
  for (const RecordedSounds::Sound& sound : game.sounds().played) {
    EXPECT_TRUE(sound.stopped || sound.channel != SoundChannel::kSoundtrack) << sound.path;
  }
}

}  // namespace
}  // namespace ashenveil
