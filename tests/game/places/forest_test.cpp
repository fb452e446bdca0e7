/*
 * Checks the five-tag bottle puzzle and the forest room around it, first as bare board rules and
 * then through the running game. TagBoard holds the order and converts it to and from a saved
 * value; the puzzle tests click tag sprites and compare positions, lit flowers and the saved order
 * after each swap, reset or restart. The room tests follow the events before and after the puzzle:
 * the first visit, the swaying tree, and the snare that leads on to the next picture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene.h"
#include "engine/world.h"
#include "game/levels/levelext/rm_forestext/tag_board.h"
#include "game/rules/progress.h"
#include "game/session.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"
#include "tests/support/saved_boards.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

// The start order is [5,3,1,2,4], bottle by bottle. Swap takes tags and not bottles, so the loop
// goes [4,3,1,2,5], [2,3,1,4,5], [3,2,1,4,5], and the last swap, of 3 and 1, sorts it.
TEST(TagBoardTest, TheStartOrderIsOneCycleOfAllFive) {
  TagBoard board;
  EXPECT_EQ(board.TagOn(1), 5);
  EXPECT_EQ(board.BottleOf(5), 1);
  // Sending the first bottle's tag home each time takes four swaps, and no fewer would do.
  for (const int tag : {5, 4, 2}) {
    board.Swap(board.TagOn(1), board.TagOn(tag));
    EXPECT_FALSE(board.Solved());
  }
  board.Swap(board.TagOn(1), 1);
  EXPECT_TRUE(board.Solved());
}

TEST(TagBoardTest, SwappingTwiceRestoresTheOrder) {
  TagBoard board;
  // Tag 3 stands on bottle 2 and tag 4 on bottle 5, so they trade places. The second call names
  // them the other way round to show that the order of arguments does not matter.
  board.Swap(3, 4);
  EXPECT_EQ(board.TagOn(2), 4);
  board.Swap(4, 3);
  EXPECT_EQ(board.ToValue(), TagBoard().ToValue());
}

TEST(TagBoardTest, DamagedSavesAreRefused) {
  // A valid save is an array of exactly five numbers from 1 to 5 with none repeated. Each entry
  // breaks one of these rules.
  ExpectRefuses<TagBoard>({"[5,3,1,2]", "[5,3,1,2,4,1]", "[5,3,1,2,2]", "[5,3,1,2,6]",
                           "[0,3,1,2,4]", R"(["5","3","1","2","4"])", "{}"});
}

class TagPuzzleTest : public testing::Test {
 protected:
  void Open() { game.Run("click gzz_forestext_flowerext\n settle"); }
  // Reads the order from the saved state and not from the picture, so that a test can check the
  // two against each other.
  Value Saved() { return game.session().kx_global.Current().events["win_flowerext"].state; }
  Vec At(int tag) {
    // A tag's sprite is named by its digit doubled: tag 5 is spr_flowerext_55.
    const std::string name = "spr_flowerext_" + std::to_string(tag) + std::to_string(tag);
    return game.scene()[name].pos();
  }
  // The bottles whose flower over the shelf is lit, as their numbers.
  std::string Lit() {
    // Bottles are gathered in rising order, so the result can be compared as plain text; an empty
    // string means that no tag is home.
    std::string lit;
    for (int bottle = 1; bottle <= TagBoard::kTags; ++bottle) {
      const std::string name = "spr_flowerext_home" + std::to_string(bottle);
      if (game.scene()[name].alp() > 0.5) lit += std::to_string(bottle);
    }
    return lit;
  }

  TestGame game;
};

TEST_F(TagPuzzleTest, AChoiceIsLetGoByASecondClickAndASwapIsKeptOverARestart) {
  game.Run("jump levelext win_flowerext");
  Open();
  const Vec first = At(5);  // the first bottle holds tag 5 at the start
  EXPECT_EQ(Lit(), "");
  game.Run("click spr_flowerext_33\n settle");
  EXPECT_TRUE(game.scene().Exists("spr_flowerext_chosedlight"));
  game.Run("click spr_flowerext_33\n settle");
  EXPECT_FALSE(game.scene().Exists("spr_flowerext_chosedlight"));

  // Tags 5 and 4 trade bottles: [5,3,1,2,4] becomes [4,3,1,2,5]. Tag 5 is now on bottle 5, so that
  // flower alone lights up.
  game.Run("click spr_flowerext_55\n click spr_flowerext_44\n settle");
  EXPECT_EQ(At(4), first);
  EXPECT_EQ(Saved(), *Value::Parse("[4,3,1,2,5]"));
  EXPECT_EQ(Lit(), "5");

  game.Restart();
  game.Run("resume levelext");
  Open();
  EXPECT_EQ(At(4), first);
  EXPECT_EQ(Lit(), "5");
  EXPECT_FALSE(game.scene().Exists("spr_flowerext_chosedlight"));
}

TEST_F(TagPuzzleTest, AResetPutsTheStartOrderBackAndSavesIt) {
  game.Run("jump levelext win_flowerext");
  Open();
  const Vec first = At(5);
  // Brings tag 1 home to bottle 1, so that the reset has a lit flower to put out.
  game.Run("click spr_flowerext_55\n click spr_flowerext_11\n settle");
  EXPECT_EQ(Lit(), "1");
  game.Run("click obj_int_button_reset\n settle");
  EXPECT_EQ(At(5), first);
  EXPECT_EQ(Lit(), "");
  EXPECT_EQ(Saved(), TagBoard().ToValue());
  EXPECT_EQ(game.sounds().TimesPlayed("aud_change_tags"), 4);  // two for the swap, two back
}

TEST_F(TagPuzzleTest, TheSolutionWinsOnceAndLeavesTheGreenResin) {
  game.Run("jump levelext win_flowerext");
  Open();
  // The path is relative, so the test depends on the working directory. If the file does not open,
  // no move is played and the check for the win fails.
  std::ifstream solution("game/levels/levelext/rm_forestext/flowerext.solution.txt");
  for (std::string move; std::getline(solution, move);) game.Run(move);
  EXPECT_TRUE(game.session().progress.IsEventDone("win_flowerext"));
  EXPECT_EQ(game.sounds().TimesPlayed("aud_win_flowers"), 1);
  EXPECT_FALSE(game.scene()["obj_flowerext_win_flowerext_nozoom"].visible());
  game.Run("click spr_flowerext_greenresinext\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("get_greenresinext"));
}

TEST(ForestTest, TheFirstVisitTextWaitsForTheFallingTree) {
  TestGame game;
  game.Run("jump levelext opn_forestext");
  EXPECT_TRUE(game.session().progress.IsEventDone("opn_forestext"));
  EXPECT_FALSE(game.scene()["gzz_forestext_dragonext"].visible());
  const auto text = [&] { return game.scene()["txt_int_blackbartext"].props().text; };
  // The room already counts as opened, yet its text must hold back until the falling tree's video
  // has been skipped.
  EXPECT_NE(text(), "bbt_opn_forestext");

  game.Run(
      "click gfx_forestext_clk_firstenterext1_zone\n wait 1\n click obj_int_dialog_video_skip\n "
      "settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("clk_firstenterext1"));
  EXPECT_TRUE(game.scene()["gzz_forestext_dragonext"].visible());
  EXPECT_TRUE(game.scene()["obj_forestext_postvid"].visible());
  EXPECT_EQ(text(), "bbt_opn_forestext");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_tention2_mus"), 1);
}

// The room waits under a close-up; a sway that it froze there would be gone after a restart.
TEST(ForestTest, ACloseUpOpenedDuringTheTreesSwayLeavesTheTreeAtRest) {
  TestGame game;
  game.Run("jump levelext win_flowerext\n settle");
  const Obj tree = game.scene()["anm_forestext_anim_tree"];
  // A wait of 0.2 is short enough to catch the sway midway; the next check makes sure of that, or
  // the rest would prove nothing.
  game.Run("click anm_forestext_anim_tree\n wait 0.2");
  EXPECT_TRUE(tree.IsPlaying());
  game.Run("click gzz_forestext_flowerext\n settle");
  EXPECT_EQ(game.session().navigation.GetCurrentSubRoom(), "zz_flowerext");
  EXPECT_FALSE(tree.IsPlaying());
  // The clip stays assigned and its playback goes back to frame 0, so the tree rests in the sway's
  // first frame instead of freezing partway.
  EXPECT_EQ(tree.clip(), "sway");
  EXPECT_EQ(game.scene().world().Find(tree.name())->playback.frame, 0);
}

TEST(ForestTest, TheLastMarkOnTheSnareLeadsStraightIntoTheResinPicture) {
  TestGame game;
  game.Run("jump levelext use_greenresinext\n click gzz_forestext_hempext\n settle");
  game.Run("drag inv_greenresinext gfx_hempext_greenresinext_zone\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("use_greenresinext"));
  // The drag alone changes the room, with no further click. The snare's way in is then hidden and
  // the picture's own is shown.
  EXPECT_EQ(game.session().room.GetCurrent(), "mg_woodyext");
  EXPECT_FALSE(game.scene()["gzz_forestext_hempext"].visible());
  EXPECT_TRUE(game.scene()["gmg_forestext_woodyext"].visible());
}

}  // namespace
}  // namespace ashenveil
