// Sallowmere village: the pharmacy's one-stroke lock, the hatch's tiles and the toy shop's key.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/scene.h"
#include "game/levels/levelext/rm_villageext/line_board.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/shell/navigation.h"
#include "game/state/saved_state.h"
#include "tests/support/saved_boards.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

// Studs as the figure numbers them, from 1.
constexpr std::array kWholeFigure = {9, 5, 1, 2, 3, 4, 6, 2, 5, 6, 7, 4, 8, 7, 10, 6, 9, 10, 8, 12};

// The board starts on stud 11, and MoveTo counts studs from 0, so 4 means stud 5 and each stud of
// the figure is passed as dot - 1. The figure's twenty moves draw twenty different lines, from 11
// to 9 through to 8 to 12, and the board may count as solved only after the last of them.
TEST(LineBoardTest, TheFigureIsDrawnInOneStrokeAndALineTwiceStartsOver) {
  LineBoard board;
  EXPECT_EQ(board.MoveTo(4), LineBoard::Step::kRefused) << "stud 5 is not joined to stud 11";
  for (const int dot : kWholeFigure) {
    ASSERT_FALSE(board.Solved());
    ASSERT_EQ(board.MoveTo(dot - 1), LineBoard::Step::kDrawn) << dot;
  }
  EXPECT_TRUE(board.Solved());
  EXPECT_EQ(board, LineBoard::Drawn());

  LineBoard back;
  ASSERT_EQ(back.MoveTo(8), LineBoard::Step::kDrawn);
  // Index 10 is stud 11, so this goes straight back over the line just drawn. Such a move is
  // reported as kRedrawn, not kRefused: it is allowed, but it costs the drawing.
  EXPECT_EQ(back.MoveTo(10), LineBoard::Step::kRedrawn);
  EXPECT_EQ(back.player, LineBoard::kStart);
}

TEST(LineBoardTest, DamagedSavesAreRefused) {
  LineBoard begun;
  begun.MoveTo(8);
  // A begun board has to load unchanged first; otherwise a loader that refused everything would
  // pass the cases below.
  EXPECT_EQ(LineBoard::FromValue(begun.ToValue()), begun);
  const std::string lines = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
  const std::string first = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0]";
  // Each text here is a whole save, not an edit of one. The two cases with player 9 damage the
  // field itself, with a 2 among the lines and with 19 entries in place of 20, and the last case
  // has no player at all.
  ExpectRefuses<LineBoard>({
      R"({"player": 13, "field": )" + lines + "}",
      R"({"player": 0, "field": )" + lines + "}",
      R"({"player": 5, "field": )" + lines + "}",  // away from the start with nothing drawn
      R"({"player": 4, "field": )" + first + "}",  // not at the end of a drawn line
      R"({"player": 9, "field": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,0]})",
      R"({"player": 9, "field": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]})",
      R"({"field": )" + first + "}",
  });
}

class VillageTest : public ::testing::Test {
 protected:
  bool IsDone(const std::string& event) { return game.session().progress.IsMet(event); }
  Obj Get(const std::string& name) { return game.scene()[name]; }
  std::string Subroom() { return game.session().navigation.GetCurrentSubRoom(); }

  void OpenPharmacy() { game.Run("click gzz_villageext_pharmacyext\n settle"); }
  // Takes the stud's number from 1, as the sprites are named, not the index from 0 that MoveTo
  // takes.
  void Draw(int dot) {
    game.Run("click spr_pharmacyext_light_" + std::to_string(dot) + "\n settle");
  }

  TestGame game;
};

TEST_F(VillageTest, TheLockIsOutOfSightUntilTheSymbolAndItsWinOpensThePharmacy) {
  game.Run("jump levelext use_symbolext");
  OpenPharmacy();
  EXPECT_FALSE(Get("obj_pharmacyext_win_pharmacyext_nozoom").visible());
  EXPECT_TRUE(game.session().minigames.current_mg().empty()) << "no puzzle buttons yet";

  // Setting the symbol does two things that the checks before it found undone: it shows the lock,
  // and it makes the lock the current minigame.
  game.Run("drag inv_symbolext gfx_pharmacyext_symbolext_zone\n settle");
  EXPECT_TRUE(Get("obj_pharmacyext_win_pharmacyext_nozoom").visible());
  EXPECT_EQ(game.session().minigames.current_mg(), "pharmacyext");
  std::ifstream solution("game/levels/levelext/rm_villageext/pharmacyext.solution.txt");
  // The path is relative, so the test depends on the working directory. If the file did not open,
  // no line would be played and the win check below would fail.
  for (std::string line; std::getline(solution, line);) game.Run(line + "\n settle");

  EXPECT_TRUE(IsDone("win_pharmacyext"));
  EXPECT_EQ(Subroom(), "") << "the win closes the door's close-up";
  // The door's spot has to go as the entrance to the room behind it appears, so that a click on
  // the open door leads inside and not to the close-up.
  EXPECT_FALSE(Get("gzz_villageext_pharmacyext").visible());
  EXPECT_TRUE(Get("gho_villageext_pharmacyhoext").input());
  EXPECT_EQ(Get("anm_villageext_anm_door_open").clip(), "door_open_light_static");
}

// The open door takes the close-up's spot: it waits for the cane that is still on the handle.
TEST_F(VillageTest, ALockWonBeforeTheCaneIsTakenOpensTheDoorOnlyWithTheCane) {
  // Starting at the cane's own step leaves it on the handle. The symbol is then fetched the long
  // way: the first tile in the hatch gives access to it, and the frame button leads back to the
  // street.
  game.Run("jump levelext get_caneext");
  game.Run("click gzz_villageext_hatchext\n settle");
  game.Run("drag inv_hieroglyphext1 gfx_hatchext_hieroglyphext1_zone\n settle");
  game.Run("click spr_hatchext_symbolext\n settle\n click obj_int_frame_subroom_button\n settle");
  OpenPharmacy();
  game.Run("drag inv_symbolext gfx_pharmacyext_symbolext_zone\n settle");
  std::ifstream solution("game/levels/levelext/rm_villageext/pharmacyext.solution.txt");
  for (std::string line; std::getline(solution, line);) game.Run(line + "\n settle");
  ASSERT_TRUE(IsDone("win_pharmacyext"));
  // Guards the case under test: with the cane already taken, the door would open at the win and
  // the rest would prove nothing.
  ASSERT_FALSE(IsDone("get_caneext"));
  EXPECT_EQ(Subroom(), "");
  EXPECT_FALSE(Get("gho_villageext_pharmacyhoext").visible());

  // The spot must still lead to the close-up after the win, or the cane could no longer be
  // reached.
  OpenPharmacy();
  EXPECT_EQ(Subroom(), "zz_pharmacyext");
  game.Run("click gfx_pharmacyext_caneext\n settle");
  EXPECT_TRUE(IsDone("get_caneext"));
  EXPECT_EQ(Subroom(), "") << "nothing is left in the close-up";
  EXPECT_TRUE(Get("gho_villageext_pharmacyhoext").input());
  // After the restart the door has to stand open from the saved events alone, although the win
  // came before the cane and not after it.
  game.Restart();
  game.Run("resume levelext");
  EXPECT_TRUE(Get("gho_villageext_pharmacyhoext").input());
  EXPECT_FALSE(Get("gzz_villageext_pharmacyext").visible());
}

TEST_F(VillageTest, AHalfDrawnFigureComesBackAfterARestart) {
  game.Run("jump levelext win_pharmacyext");
  OpenPharmacy();
  // From stud 11 this draws three lines, 11 to 9, 9 to 5 and 5 to 1, and leaves the round on stud
  // 1.
  for (const int dot : {9, 5, 1}) Draw(dot);
  game.Restart();
  game.Run("resume levelext");
  OpenPharmacy();
  EXPECT_EQ(Get("obj_pharmacyext_mmg_round").pos(), Get("spr_pharmacyext_light_1").pos());
  EXPECT_EQ(Get("spr_pharmacyext_6").alp(), 1);  // 5 to 1
  EXPECT_EQ(Get("spr_pharmacyext_1").alp(), 0);  // 1 to 2, not yet
  EXPECT_EQ(Get("spr_pharmacyext_light_2").alp(), 1);

  // The line from 5 to 1 is already drawn, so going back over it starts the figure over: the round
  // returns to stud 11, not to stud 5, and the drawn lines go dark.
  Draw(5);  // back along a drawn line
  EXPECT_EQ(Get("obj_pharmacyext_mmg_round").pos(), Get("spr_pharmacyext_light_11").pos());
  EXPECT_EQ(Get("spr_pharmacyext_6").alp(), 0);
  // FromValue gives an empty optional for a save it refuses, and that equals no board, so this
  // also shows that the state after starting over can be loaded.
  EXPECT_EQ(LineBoard::FromValue(game.session().progress.RecordOf("win_pharmacyext")->state),
            LineBoard());
}

TEST_F(VillageTest, EachTileOpensItsOwnCapAndTheHatchWaitsForAllThree) {
  game.Run("jump levelext use_hieroglyphext1");
  // The jump stops at the first tile's step, so the third tile is put into the inventory by hand
  // to be used ahead of its turn.
  game.Run("call interface.InventoryItemAdd(\"inv_hieroglyphext3\", \"\")\n wait 1");
  game.Run("click gzz_villageext_hatchext\n settle");
  game.Run("drag inv_hieroglyphext3 gfx_hatchext_hieroglyphext3_zone\n settle");
  EXPECT_FALSE(game.scene().Exists("spr_villageext_cap_3"));
  EXPECT_TRUE(game.scene().Exists("spr_villageext_cap_1"));
  game.Run("click spr_hatchext_knifeext\n settle");
  game.Run("drag inv_hieroglyphext1 gfx_hatchext_hieroglyphext1_zone\n settle");
  // Tile and cap numbers do not run together: tile 3 opens cap 3, but tile 1 opens cap 2.
  EXPECT_FALSE(game.scene().Exists("spr_villageext_cap_2"));
  EXPECT_EQ(Subroom(), "zz_hatchext");
  game.Run("click spr_hatchext_symbolext\n settle");
  EXPECT_EQ(Subroom(), "zz_hatchext") << "the second tile is still to come";
}

// Once a bin's lid is off in the close-up, it lies propped at that bin's foot there and by its bin
// in the street, as played and after a restart too.
TEST_F(VillageTest, EachBinsLidLiesByItsBinOnceItIsOff) {
  // The check runs twice, as played and again after a restart and resume. The trace names the lid
  // because the right lid's checks also run as part of the left lid's.
  const auto as_played_and_after_a_restart = [&](const char* lid,
                                                 const std::function<void()>& check) {
    SCOPED_TRACE(lid);
    game.AsPlayedAndAfterARestart("resume levelext", check);
  };
  const auto right_lid_is_down = [&] {
    // The lid's clip must be gone as well as its still picture shown, or the lid would be seen
    // twice in the close-up.
    EXPECT_FALSE(game.scene().Exists("anm_boxsext_anm_right"));
    EXPECT_EQ(Get("spr_boxsext_cap2_down").alp(), 1);
    EXPECT_FALSE(game.scene().Exists("spr_villageext_trash_cap2"));
    EXPECT_EQ(Get("spr_villageext_trash_cap2_down").alp(), 1);
  };
  game.Run("jump levelext clk_boxesext1");
  EXPECT_EQ(Get("spr_boxsext_cap2_down").alp(), 0) << "the right lid is still on";
  game.Run("click gzz_villageext_boxsext\n settle");
  game.Run("click gfx_boxsext_clk_boxesext1_zone\n settle");
  ASSERT_TRUE(IsDone("clk_boxesext1"));
  as_played_and_after_a_restart("right lid", right_lid_is_down);

  // Jumps on within the same game, to the step where the cane is used on the left bin.
  game.Run("jump levelext use_caneext");
  EXPECT_EQ(Get("spr_villageext_trash_cap1_down").alp(), 0) << "the left lid is only lifted";
  game.Run("click gzz_villageext_boxsext\n settle");
  game.Run("drag inv_caneext gfx_boxsext_caneext_zone\n settle");
  ASSERT_TRUE(IsDone("use_caneext"));
  as_played_and_after_a_restart("left lid", [&] {
    EXPECT_FALSE(game.scene().Exists("spr_villageext_trash_cap1"));
    EXPECT_EQ(Get("spr_villageext_trash_cap1_down").alp(), 1);
    // Unlike the right lid, whose clip is removed, the left one stays as a clip resting on its end
    // pose.
    EXPECT_EQ(Get("anm_boxsext_anm_left").clip(), "open_cap_a2_end");
    // Taking off the left lid must not put the right one back, neither in the close-up nor in the
    // street.
    right_lid_is_down();
  });
}

TEST_F(VillageTest, TheWoodKeyOpensTheToysGameEvenBeforeTheCoins) {
  game.Run("jump levelext use_coinsext");
  // The key is added by hand because the jump stops at the coins, and the test needs the key used
  // before them.
  game.Run("call interface.InventoryItemAdd(\"inv_woodkeyext\", \"\")\n wait 1");
  game.Run("click gzz_villageext_shopext\n settle");
  game.Run("drag inv_woodkeyext gfx_shopext_woodkeyext_zone\n settle");
  EXPECT_TRUE(IsDone("use_woodkeyext"));
  EXPECT_EQ(game.Run("state")["room"].AsString(), "mg_shopmgext");
  // Using the key leads away to the toys game, so the shop's spot must go on taking clicks, or the
  // coins could not be used any more.
  EXPECT_TRUE(Get("gzz_villageext_shopext").input()) << "the coins are still to be used there";
}

}  // namespace
}  // namespace ashenveil
