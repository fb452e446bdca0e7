// The ways through the items that the story's own order never takes.

#include "game/interface/interface.h"
#include "game/rules/smart_hints.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

// Each test jumps to a point of the main chapter, plays or makes moves there that the story's
// order would not, and checks the scene, the bar or the events marked as done. The jump comes
// first, since the items that Have adds go into the session it leads to. Whole events go through
// walk; single moves go through player or straight to the game.
class EarlyItems : public testing::Test {
 protected:
  void JumpTo(const std::string& event) { game.Run("jump level " + event); }
  bool InBar(const std::string& item) { return game.session().smart_hints.IsInBar(item); }
  // Adds the item only if the jump has not brought it along already.
  void Have(const std::string& item) {
    if (!InBar(item)) game.Do([&] { game.session().interface.InventoryItemAdd(item); });
    game.Run("settle");
  }
  void CloseItem() { player.Run("click btn_int_complex_inv_impl_close\n settle"); }

  TestGame game;
  Walkthrough walk{game, {.wants_tips = false}};
  // Refers into walk, which refers to game, so the three must be declared in this order.
  Player& player = walk.player;
};

TEST_F(EarlyItems, TheJackTakesTheOilBeforeTheRod) {
  JumpTo("use_metalrod");
  walk.Play({"use_oil"});
  EXPECT_TRUE(game.scene()["inv_brokenram_state_2"].visible());
  // Oil alone does not free the ram; it takes input only after the rod.
  EXPECT_FALSE(game.scene()["spr_brokenram_ram"].input());

  walk.Play({"use_metalrod", "get_ram"});
  EXPECT_FALSE(InBar("inv_brokenram"));
}

TEST_F(EarlyItems, TheNewSpringFlicksTheOldOneOut) {
  JumpTo("clk_ericmedalion1spring");
  Have("inv_spring");
  walk.Play({"use_spring"});
  // The click on the old spring was never made, yet its event must count as done, or the story
  // would still ask for it.
  EXPECT_TRUE(player.IsDone("clk_ericmedalion1spring"));
  EXPECT_EQ(game.sounds().TimesPlayed("aud_clk_ericmedalion3_ericmedalion"), 1);
  walk.Play({"clk_ericmedalion2"});
}

TEST_F(EarlyItems, AClockFigureIsDraggedOnlyWithBothOthers) {
  JumpTo("use_figure");
  EXPECT_TRUE(game.scene()["inv_figure"].props().drag);

  // The jump lands before the third figure is found: the item is in the bar already, but cannot be
  // dragged yet.
  JumpTo("get_figure3");
  EXPECT_TRUE(InBar("inv_figure"));
  EXPECT_FALSE(game.scene()["inv_figure"].props().drag);
}

TEST_F(EarlyItems, ThePlanDoesNotComeBackOnceItIsTaken) {
  JumpTo("clk_collapsedpaper4");
  walk.Play({"clk_collapsedpaper4"});
  // Sets the scene up again from the save, where a taken plan could turn up a second time.
  walk.Restart();
  EXPECT_FALSE(game.scene().Exists("spr_collapsedpaper_statuesplane"));
  EXPECT_TRUE(InBar("inv_statuesplane"));
}

// The case's bar icon follows its close-up: the clasp in its plate while the lid lifts, then the
// opened well, and the same after a reload.
TEST_F(EarlyItems, TheCaseIconShowsWhatTheCloseUpShows) {
  JumpTo("use_emeraldclasp");
  Have("inv_tristancase");
  Have("inv_emeraldclasp");
  player.GoTo("inv_complex_tristancase");
  const auto shown = [&](const std::string& layer) { return game.scene()[layer].visible(); };
  // Waits only 0.2 seconds, because settle would run past the moment when the clasp is in and the
  // lid still lifting.
  game.Run("drag inv_emeraldclasp gfx_tristancase_emeraldclasp_zone\n wait 0.2");
  EXPECT_TRUE(shown("inv_tristancase_set1"));
  EXPECT_FALSE(shown("inv_tristancase_st1"));
  game.Run("settle");
  ASSERT_TRUE(player.IsDone("use_emeraldclasp"));
  EXPECT_FALSE(shown("inv_tristancase_set1"));
  EXPECT_TRUE(shown("inv_tristancase_st1"));

  walk.Restart();
  EXPECT_FALSE(shown("inv_tristancase_set1"));
  EXPECT_TRUE(shown("inv_tristancase_st1"));
  EXPECT_FALSE(shown("inv_tristancase_set2"));
  EXPECT_FALSE(shown("inv_tristancase_st2"));
}

TEST_F(EarlyItems, ClosingTheCaseOnItsOpenPaperCountsAsReadingIt) {
  JumpTo("clk_paper_remove");
  Have("inv_tristancase");
  player.GoTo("inv_complex_tristancase");
  EXPECT_FALSE(game.scene()["spr_tristancase_cypher"].input());
  // Closes the case with the paper still open, so that the closing itself has to mark the event.
  game.Run("click spr_tristancase_paper\n wait 1\n click btn_int_complex_inv_impl_close\n settle");
  EXPECT_TRUE(player.IsDone("clk_paper_remove"));

  // The contents are looked for in the bar only after the case has been opened and closed once
  // more, and by then the case itself is gone.
  player.GoTo("inv_complex_tristancase");
  CloseItem();
  EXPECT_TRUE(InBar("inv_cypher"));
  EXPECT_TRUE(InBar("inv_oliviavignette"));
  EXPECT_FALSE(InBar("inv_tristancase"));
}

}  // namespace
}  // namespace ashenveil
