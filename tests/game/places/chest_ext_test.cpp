/*
 * Plays a hidden-object scene, a chest with two drawers, through scripted clicks and drags, and
 * checks what can be reached, what is saved and what the hint points at. Each test enters the
 * scene by its entry point, moves drawers and takes things, then reads the live scene objects and
 * the event's saved state side by side. The drawers depend on each other: while the top one is
 * out, the bottom one, the small postcard and the music box are out of reach, so the order of
 * moves matters in every script. Scripts settle after a drawer moves, before anything inside it is
 * touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

class ChestExtTest : public testing::Test {
 protected:
  // A failed ASSERT here ends this helper and not the test that called it, so later failures in a
  // test may merely follow from never having reached the scene.
  void Enter() {
    game.Run("jump levelext win_commodehoext\n click gho_entrypointext_commodehoext\n settle");
    ASSERT_EQ(game.session().room.GetCurrent(), "ho_commodehoext");
  }
  void Press(const std::string& control) {
    game.Run("click obj_commodehoext_" + control + "\n settle");
  }
  bool Takes(const std::string& object) { return game.scene()[object].input(); }
  bool Exists(const std::string& object) { return game.scene().Exists(object); }
  // Stricter than Exists: the object must also be visible, not fully faded out, and still hang
  // under this scene. It looks the object up through Maybe and asks Exists first, so a thing that
  // has been taken simply counts as not shown.
  bool Shown(const std::string& object) {
    const Obj thing = game.scene().Maybe(object);
    return thing.Exists() && thing.visible() && thing.alp() > 0 && thing.IsUnder("ho_commodehoext");
  }
  // The record is dereferenced unchecked, so it has to exist by then; the tests call Enter first.
  const Value& State() { return game.session().progress.RecordOf("win_commodehoext")->state; }
  // Takes three-letter keys parted by single spaces. The stride of 4 skips each space: "aaa bbb"
  // gives keys at 0 and 4 and stops at 8, past its length of 7. A key of another length would
  // shift all those after it.
  void Take(const std::string& keys) {
    std::string moves;
    for (size_t at = 0; at < keys.size(); at += 4) {
      moves += "click spr_commodehoext_" + keys.substr(at, 3) + "\n settle\n";
    }
    game.Run(moves);
  }
  // Lets 1.1 of game time pass before pressing the hint button, and returns the names of the
  // objects that this press points out.
  std::vector<std::string> Hinted() {
    return HintedObjects(game.engine(), [this] {
      game.Run("wait 1.1");
      game.Do([this] { game.session().hints.ButtonHint_Click(true); });
    });
  }

  TestGame game;
};

TEST_F(ChestExtTest, TheOpenTopDrawerStopsTheBottomOneAndPinsThePostcard) {
  Enter();
  // Both places are noted before anything moves, as the end of the test compares them exactly: a
  // drawer cycle must leave no drift.
  const Vec card = game.scene()["spr_commodehoext_ddd_small"].pos();
  const Vec drawer = game.scene()["obj_commodehoext_top_drawer"].pos();
  EXPECT_TRUE(Takes("spr_commodehoext_ddd_small"));
  EXPECT_FALSE(Takes("obj_commodehoext_top_drawer"));
  EXPECT_FALSE(Takes("obj_commodehoext_bottom_drawer"));

  Press("bottom_drawer_open");
  EXPECT_TRUE(State()["box_bottom"].AsBool());
  EXPECT_TRUE(Takes("obj_commodehoext_bottom_drawer"));
  EXPECT_FALSE(Takes("obj_commodehoext_bottom_drawer_open"));

  // The bottom drawer is still open here but stops taking input. Shutting the top one gives it
  // back without another press.
  Press("top_drawer_open");
  EXPECT_TRUE(Takes("obj_commodehoext_top_drawer"));
  EXPECT_FALSE(Takes("obj_commodehoext_bottom_drawer"));
  EXPECT_FALSE(Takes("spr_commodehoext_ddd_small"));
  EXPECT_TRUE(Takes("spr_commodehoext_ddd_big"));
  EXPECT_EQ(game.scene()["spr_commodehoext_ddd_big"].alp(), 1);

  // With the top drawer out, the crank does not reach the music box.
  game.Run("drag spr_commodehoext_ccc_1 obj_commodehoext_ccc_place\n settle");
  // A refused drop leaves the crank's sprite in the scene and its count at 2. The accepted drop
  // further down removes the sprite and lowers the count to 1, which leaves one thing to take.
  EXPECT_TRUE(Exists("spr_commodehoext_ccc_1"));
  EXPECT_EQ(State()["ccc"].AsInt(), 2);

  Press("top_drawer_close");
  EXPECT_TRUE(Takes("obj_commodehoext_bottom_drawer"));
  EXPECT_TRUE(Takes("spr_commodehoext_ddd_small"));
  // The postcard that slipped down with the drawer is back in its gap, and the drawer in the chest.
  EXPECT_TRUE(Shown("spr_commodehoext_ddd_small"));
  EXPECT_FALSE(Shown("spr_commodehoext_ddd_big"));
  EXPECT_EQ(game.scene()["spr_commodehoext_ddd_small"].pos(), card);
  EXPECT_EQ(game.scene()["obj_commodehoext_top_drawer"].pos(), drawer);
  game.Run("drag spr_commodehoext_ccc_1 obj_commodehoext_ccc_place\n settle");
  EXPECT_FALSE(Exists("spr_commodehoext_ccc_1"));
  EXPECT_EQ(State()["ccc"].AsInt(), 1);
  EXPECT_TRUE(Takes("spr_commodehoext_ccc"));
}

// Let go on the shut top drawer, where its handle would cover it, the crank goes back onto the
// chest and can be carried to the music box from there.
TEST_F(ChestExtTest, ACrankLetGoBesideTheMusicBoxGoesBackOntoTheChest) {
  Enter();
  const Vec home = game.scene()["spr_commodehoext_ccc_1"].pos();
  game.Run("drag spr_commodehoext_ccc_1 obj_commodehoext_top_drawer_open\n settle");
  EXPECT_EQ(game.scene()["spr_commodehoext_ccc_1"].pos(), home);
  Press("bottom_drawer_open");
  game.Run("drag spr_commodehoext_ccc_1 obj_commodehoext_ccc_place\n settle");
  EXPECT_EQ(State()["ccc"].AsInt(), 1);
}

// A postcard once taken does not come back when the top drawer moves, nor after a restart, and the
// drawers are as they were left.
TEST_F(ChestExtTest, WhatWasTakenAndOpenedOutlastsARestart) {
  Enter();
  game.Run("click spr_commodehoext_ddd_small\n settle");
  EXPECT_EQ(State()["ddd"].AsInt(), 0);
  // The drawer is run through a full cycle because each move swaps the small and the big postcard;
  // neither may reappear once the count is 0.
  Press("top_drawer_open");
  EXPECT_FALSE(Shown("spr_commodehoext_ddd_big"));
  Press("top_drawer_close");
  EXPECT_FALSE(Shown("spr_commodehoext_ddd_small"));
  // Left open on purpose, so that the restart has a drawer position to restore.
  Press("top_drawer_open");

  game.Restart();
  game.Run("resume levelext");
  // Resuming may land outside the scene, in which case it is entered again by its entry point.
  if (game.session().room.GetCurrent() != "ho_commodehoext") {
    game.Run("click gho_entrypointext_commodehoext\n settle");
  }
  EXPECT_TRUE(State()["box_top"].AsBool());
  EXPECT_TRUE(Takes("obj_commodehoext_top_drawer"));
  EXPECT_FALSE(Shown("spr_commodehoext_ddd_small"));
  EXPECT_FALSE(Shown("spr_commodehoext_ddd_big"));
  EXPECT_TRUE(Takes("spr_commodehoext_jjj"));
}

// The scene's own hint points at the way to what is left when nothing can be taken as it stands.
TEST_F(ChestExtTest, TheHintShowsTheWayToWhatCannotBeTakenYet) {
  using testing::ElementsAre;
  using testing::UnorderedElementsAre;
  Enter();
  Take("aaa bbb");
  Press("top_drawer_open");
  Take("jjj hhh ggg iii");
  Press("top_drawer_close");
  // The bottom drawer's things and the music box, behind a shut drawer.
  game.Run("click spr_commodehoext_ddd_small\n settle");
  EXPECT_THAT(Hinted(), ElementsAre("obj_commodehoext_bottom_drawer_open"));

  // With the bottom drawer emptied, the crank is all that is left. It needs a drag, so the hint
  // names both the crank and the place it goes to.
  Press("bottom_drawer_open");
  Take("lll kkk fff eee");
  EXPECT_THAT(Hinted(),
              UnorderedElementsAre("obj_commodehoext_ccc_place", "spr_commodehoext_ccc_1"));
}

TEST_F(ChestExtTest, WithOnlyThePostcardLeftTheHintShutsTheTopDrawer) {
  Enter();
  Take("aaa bbb");
  Press("bottom_drawer_open");
  // The crank and the bottom drawer's things must come before the top drawer opens, since that
  // would put them out of reach. The open top drawer then pins the postcard, the one thing left.
  game.Run("drag spr_commodehoext_ccc_1 obj_commodehoext_ccc_place\n settle");
  Take("ccc eee fff kkk lll");
  Press("top_drawer_open");
  Take("ggg hhh iii jjj");
  EXPECT_THAT(Hinted(), testing::ElementsAre("obj_commodehoext_top_drawer_close"));
}

TEST_F(ChestExtTest, TheLastFindGivesTheWicketKeyInTheSchool) {
  Enter();
  game.Run(
      "click spr_commodehoext_aaa\n click spr_commodehoext_bbb\n click spr_commodehoext_ddd_small\n"
      "click obj_commodehoext_bottom_drawer_open\n settle\n"
      "drag spr_commodehoext_ccc_1 obj_commodehoext_ccc_place\n settle\n"
      "click spr_commodehoext_ccc\n click spr_commodehoext_eee\n click spr_commodehoext_fff\n"
      "click spr_commodehoext_kkk\n click spr_commodehoext_lll\n"
      "click obj_commodehoext_top_drawer_open\n settle\n"
      "click spr_commodehoext_ggg\n click spr_commodehoext_hhh\n click spr_commodehoext_iii\n"
      "click spr_commodehoext_jjj\n settle\n click obj_int_dialog_ho_button\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("win_commodehoext"));
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_entrypointext");
  const Value bar = game.Run("state")["inventory"];
  // Exactly one key: this catches a reward given twice as well as one that is missing.
  EXPECT_TRUE(std::ranges::count(bar.items(), Value("inv_wicketkeyext")) == 1) << bar.Dump();
  EXPECT_FALSE(Exists("gho_entrypointext_commodehoext"));
}

}  // namespace
}  // namespace ashenveil
