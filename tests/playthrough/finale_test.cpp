/*
 * Plays the last steps of the story and one drawer in the trophy room by driver scripts and a
 * Player, then checks the scene and the saved progress. Each test builds its own TestGame and
 * jumps to just before the event it is about. The waits pick out the moment at which the checks
 * below them hold, so their order counts.
 */
#include "game/rules/smart_hints.h"
#include "tests/playthrough/solvers/ending.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

TEST(Finale, EachChoicePlaysItsOwnEndingAndWinsTheChapter) {
  for (const int ending : {1, 2}) {
    SCOPED_TRACE(ending);
    TestGame game;
    Player player(game, {});
    game.Run("jump level clk_outro3");
    ChooseEnding(player, ending);
    game.Run("wait 2");
    EXPECT_EQ(game.scene()["txt_int_blackbartext"].props().text, "bbt_beforeend");
    EXPECT_EQ(game.scene()["int_blackbartext_impl"].alp(), 1);
    game.Run("wait 2");
    for (const int film : {1, 2}) {
      const Obj video = game.scene()["vid_breakage_vid_outro3_" + std::to_string(film)];
      EXPECT_EQ(video.InLiveTree(), film == ending);
    }
    EXPECT_FALSE(player.IsDone("clk_outro3"));

    // The first film runs to its end and the second is skipped, so the two choices also cover both
    // ways into the credits.
    game.Run(ending == 1 ? "wait 58" : "click obj_int_dialog_video_skip\n wait 3");
    EXPECT_EQ(player.Room(), "rm_credits");
    EXPECT_TRUE(game.game().kx_global.Of(ProgressType::kStd).common.gamewin);
  }
}

TEST(Finale, LeavingBeforeGordonFallsResumesAtTheRope) {
  TestGame game;
  Player player(game, {.skips_videos = true});
  game.Run("jump level use_blade_tristanzz");
  player.GoTo("zz_tristanzz");
  player.Reach("inv_blade");
  game.Run("drag inv_blade gfx_tristanzz_blade_tristanzz_zone\n wait 8");
  ASSERT_TRUE(game.scene()["vid_breakage_vid_emergence_gordona"].InLiveTree());

  game.Restart();
  game.Run("resume level");
  // The restart cut the drop short while its video was up, so the blade must be back in the bar
  // for the event to be played again.
  EXPECT_TRUE(game.session().smart_hints.IsInBar("inv_blade"));
  player.Play("use_blade_tristanzz");
  EXPECT_TRUE(player.IsDone("dlg_breakage_gordon"));
}

TEST(TrophyRoom, TheMiddleDrawerAlsoShutsWhenTheKeyIsTakenLast) {
  TestGame game;
  Player player(game, {});
  game.Run("jump level get_bronzekey");
  player.Play("get_lettery");
  EXPECT_FALSE(game.scene()["gfx_commode_amuletdrop_zone"].input());
  player.Play("get_bronzekey");
  EXPECT_TRUE(game.scene()["gfx_commode_amuletdrop_zone"].input());
  EXPECT_FALSE(game.scene().Maybe("spr_commode_box02_trtr").Exists());
}

}  // namespace
}  // namespace ashenveil
