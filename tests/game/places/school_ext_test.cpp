#include <gtest/gtest.h>

#include "game/interface/interface.h"
#include "game/rules/progress.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

constexpr char kTalk[] = "gfx_entrypointext_dlg_entrypointext_ericext2_zone";

bool Takes(TestGame& game, const std::string& object) {
  return game.scene()[object].input() && game.scene()[object].visible();
}

// The film plays on the room itself, so the first visit has no ambience; the second has.
TEST(SchoolExtTest, TheFirstVisitIsTheFilmAndTheSecondHasItsAmbience) {
  TestGame game;
  game.Run("jump levelext opn_entrypointext");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_intro4"), 1);
  EXPECT_EQ(game.sounds().TimesPlayed("aud_ruins_env"), 0);
  EXPECT_TRUE(game.session().progress.IsEventDone("opn_entrypointext"));
  EXPECT_FALSE(game.scene().Exists("vid_entrypointext_vid_intro"));
  EXPECT_TRUE(Takes(game, kTalk));

  game.Restart();
  game.Run("resume levelext");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_intro4"), 0);
  EXPECT_TRUE(game.sounds().IsPlaying("aud_ruins_env"));
  EXPECT_TRUE(Takes(game, kTalk));
}

// Skipped at its first line, the talk still opens the rest of the school.
TEST(SchoolExtTest, ASkippedTalkStillOpensTheSchool) {
  TestGame game;
  game.Run("jump levelext dlg_entrypointext_ericext2");
  game.Run("click " + std::string(kTalk) +
           "\n wait 1\n click obj_int_dialog_character_skip\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("dlg_entrypointext_ericext2"));
  for (const char* opened :
       {"gzz_entrypointext_wicketext", "gzz_entrypointext_fireplaceext",
        "gzz_entrypointext_aquariumext", "gzz_entrypointext_commodeext",
        "gfx_entrypointext_woodladderext_zone", "gfx_entrypointext_cureext_zone"}) {
    EXPECT_TRUE(Takes(game, opened)) << opened;
  }
  EXPECT_FALSE(game.scene()["gzz_entrypointext_secondfloorext"].visible());
}

// The chest of drawers in the room shows what was left open in its scene, once it was entered.
TEST(SchoolExtTest, TheRoomMirrorsTheChestOfDrawers) {
  TestGame game;
  game.Run("jump levelext clk_roundhandleext");
  game.Do([&] {
    Progress& progress = game.session().progress;
    progress.SetEventDone("opn_commodehoext");
    Value& state = progress.RecordOf("win_commodehoext")->state;
    state =
        Value::Map({{"box_top", true}, {"box_bottom", false}, {"bbb", 0}, {"ccc", 2}, {"ddd", 1}});
  });
  game.Restart();
  game.Run("resume levelext");
  Scene& scene = game.scene();
  EXPECT_EQ(scene["spr_entrypointext_ho_opencover_1"].alp(), 1);
  EXPECT_EQ(scene["spr_entrypointext_ho_card"].alp(), 1);
  EXPECT_EQ(scene["spr_entrypointext_ho_opencover_2"].alp(), 0);
  EXPECT_FALSE(scene.Exists("spr_entrypointext_ho_comb"));
  EXPECT_TRUE(scene.Exists("spr_entrypointext_ho_handle"));
  EXPECT_TRUE(scene.Exists("spr_entrypointext_ho_card_opencover"));
}

// Skipped at once, the last film ends the chapter as watching it would.
TEST(SchoolExtTest, TheCureEndsTheChapterInTheCredits) {
  TestGame game;
  game.Run("jump levelext use_cureext");
  game.Do([&] { game.session().interface.InventoryItemAdd("inv_cureext"); });
  game.Run("settle\n drag inv_cureext gfx_entrypointext_cureext_zone\n wait 1.5");
  game.Run("click obj_int_dialog_video_skip\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("use_cureext"));
  EXPECT_TRUE(game.session().progress.IsEventDone("clk_outroext"));
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_credits");
  EXPECT_TRUE(game.session().kx_global.Current().common.gamewin);
}

}  // namespace
}  // namespace ashenveil
