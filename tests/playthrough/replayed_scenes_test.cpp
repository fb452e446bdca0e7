// The three scenes that a replay plays otherwise than the chapter: each against its chapter's way.

#include <algorithm>

#include "game/rules/locks.h"
#include "game/state/saved_state.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

class ReplayedScene : public testing::Test {
 protected:
  // Plays the first `count` lines of the main chapter scene's solution, in the replay's names.
  void PlayOpening(const std::string& place, size_t count) {
    const std::vector<std::string> lines = ReplaySolutionLines(LevelId::kLevel, place);
    for (size_t line = 0; line < std::min(count, lines.size()); ++line) {
      game.Run(lines[line] + "\n settle");
    }
  }
  EventRecord& Win(const std::string& token) {
    return game.game().kx_global.Current().events["win_" + token];
  }
  bool Locked() { return game.session().locks.locked(); }

  TestGame game;
};

TEST_F(ReplayedScene, FireplaceCountsTheLastFindOfAGroupAtOnceAndOpensNoHidingPlace) {
  game.Run("jump levelscr win_fireplacehoscr");
  PlayOpening("ho_fireplaceho", 4);  // aaa, ddd and hhh of the first four
  ASSERT_EQ(Win("fireplacehoscr").found.size(), 3u);
  game.Run("click spr_fireplacehoscr_iii");
  EXPECT_EQ(Win("fireplacehoscr").found.size(), 4u);
  EXPECT_FALSE(Locked()) << "no picture swings open";
  game.Run("settle");
  EXPECT_FALSE(game.scene()["spr_fireplacehoscr_note11"].visible() &&
               game.scene()["spr_fireplacehoscr_note11"].input());
}

TEST_F(ReplayedScene, CommodeHasTheHouseSoundAndTakesTheCrankUnderTheOpenTopDrawer) {
  game.Run("jump levelscr win_commodehoextscr");
  EXPECT_TRUE(game.sounds().IsPlaying("aud_entrypoint_env"));
  EXPECT_FALSE(game.sounds().IsPlaying("aud_entrypointext_env"));

  game.Run("click obj_commodehoextscr_bottom_drawer_open\n wait 0.5");
  game.Run("click obj_commodehoextscr_top_drawer_open\n wait 0.5");
  // Let go where the top drawer's front would cover it, the crank goes home, where it can be had.
  const Value home = game.Run("get spr_commodehoextscr_ccc_1")["screen"];
  game.Run("drag spr_commodehoextscr_ccc_1 512,455\n settle");
  EXPECT_EQ(game.Run("get spr_commodehoextscr_ccc_1")["screen"], home);
  game.Run("drag spr_commodehoextscr_ccc_1 obj_commodehoextscr_ccc_place\n settle");
  EXPECT_FALSE(game.scene().Exists("spr_commodehoextscr_ccc_1"));
  EXPECT_EQ(Win("commodehoextscr").state["ccc"].AsInt(), 1) << "wound up, and there to be found";
}

TEST_F(ReplayedScene, StatuePairsByTheKeepsakesClickWithoutTheLockAndItsSignBlinksOn) {
  game.Run("jump levelscr win_statuerepairscr");
  PlayOpening("ho_statuerepair", 8);
  game.Run("settle");

  // The keepsake first, then its place: the sign that the keepsake lit goes on blinking.
  game.Run("click spr_statuerepairscr_iii\n click spr_statuerepairscr_paper_zn_iii\n settle");
  EXPECT_TRUE(game.scene()["spr_statuerepairscr_zn_iii"].IsAnimating(Channel::kAlp));

  // The place first, then its keepsake: set at once, with nothing locked.
  game.Run("click spr_statuerepairscr_paper_zn_jjj\n settle\n click spr_statuerepairscr_jjj");
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Win("statuerepairscr").found.back().task, "jjj");
}

}  // namespace
}  // namespace ashenveil
