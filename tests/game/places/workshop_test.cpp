#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene.h"
#include "game/levels/level/rm_atworkshop/chip_board.h"
#include "game/levels/level/rm_atworkshop/flower_board.h"
#include "game/levels/level/rm_tristanworkshop/relief_board.h"
#include "game/session.h"
#include "game/shell/room_switcher.h"
#include "tests/support/saved_boards.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

constexpr int Cell(int column, int row) { return (row - 1) * ChipBoard::kColumns + column - 1; }

TEST(ChipBoardTest, AnArrowIsNotPushedOntoAChip) {
  ChipBoard board;
  EXPECT_FALSE(board.Move(Cell(2, 2), Cell(2, 3)));
  EXPECT_FALSE(board.Move(Cell(3, 3), Cell(2, 3)));
  EXPECT_EQ(board, ChipBoard{});
}

TEST(ChipBoardTest, AnArrowFollowsItsChipButNotIntoANeighboursStrip) {
  ChipBoard board;
  ASSERT_TRUE(board.Move(Cell(3, 2), Cell(4, 2)));
  ASSERT_TRUE(board.Move(Cell(3, 1), Cell(3, 2)));
  EXPECT_EQ(board.arrows, (std::array{3, 0, 2, 3}));
  EXPECT_FALSE(board.Move(Cell(4, 1), Cell(3, 1)));
}

// A chosen chip shows a chevron along each groove it can really slide down, and a press on one
// moves it.
TEST(ChipLockTest, ChevronsPointAlongTheGroovesWhereAChipCanGo) {
  TestGame game;
  game.Run("jump level win_workshopenter\n click gzz_atworkshop_workshopenter\n settle");
  const auto holds_chip = [&](const char* dot) {
    return std::ranges::any_of(game.scene()[dot].children(), [](const std::string& child) {
      return child.starts_with("spr_workshopenter_element_");
    });
  };
  // The hollow left of this chip is free, but the latch beside it would be pushed onto a chip.
  game.Run("click obj_workshopenter_dot_3_3\n settle");
  EXPECT_TRUE(game.scene().Exists("spr_workshopenter_dot_2_3"));
  EXPECT_FALSE(game.scene().Exists("spr_workshopenter_step_12"));
  // The free hollow is marked as a hollow: no ghost of a chip stands in it.
  EXPECT_NE(game.scene()["spr_workshopenter_dot_2_3"].props().res,
            game.scene()["spr_workshopenter_element_prefab_3"].props().res);

  game.Run("click obj_workshopenter_dot_4_1\n settle");
  ASSERT_TRUE(game.scene().Exists("spr_workshopenter_step_9"));
  EXPECT_NEAR(game.scene()["spr_workshopenter_step_9"].ang(), -kPi / 2, 1e-9);
  EXPECT_FALSE(game.scene().Exists("spr_workshopenter_dot_2_3"));
  game.Run("click spr_workshopenter_step_9\n settle");
  EXPECT_FALSE(game.scene().Exists("spr_workshopenter_step_9"));
  EXPECT_TRUE(holds_chip("obj_workshopenter_dot_4_2"));
  EXPECT_FALSE(holds_chip("obj_workshopenter_dot_4_1"));

  // Sideways too: the chip to the left of the hollow now left free is shown the way right.
  game.Run("click obj_workshopenter_dot_3_1\n settle");
  ASSERT_TRUE(game.scene().Exists("spr_workshopenter_step_4"));
  EXPECT_NEAR(game.scene()["spr_workshopenter_step_4"].ang(), 0, 1e-9);
}

// A move is seen, not jumped: the chip glides down from the hollow it left while the latch that it
// drags swings round its pivot, and both come to rest where the board says.
TEST(ChipLockTest, AChipGlidesDownItsGrooveAndTheLatchSwingsAfterIt) {
  TestGame game;
  game.Run("jump level win_workshopenter\n click gzz_atworkshop_workshopenter\n settle");
  game.Run("click obj_workshopenter_dot_4_1\n settle\n click spr_workshopenter_step_9\n wait 0.12");
  const auto children = game.scene()["obj_workshopenter_dot_4_2"].children();
  const auto chip = std::ranges::find_if(children, [](const std::string& child) {
    return child.starts_with("spr_workshopenter_element_");
  });
  ASSERT_NE(chip, children.end());
  const Obj latch = game.scene()["spr_workshopenter_arrow_2"];
  EXPECT_LT(game.scene()[*chip].pos().y, -1);  // still above, on its way down from the top row
  EXPECT_LT(latch.ang(), -0.05);               // swinging clockwise, from the top right ...
  EXPECT_GT(latch.ang(), -kPi / 2 + 0.05);     // ... towards the bottom right

  game.Run("settle");
  EXPECT_NEAR(game.scene()[*chip].pos().x, 0, 1e-9);
  EXPECT_NEAR(game.scene()[*chip].pos().y, 0, 1e-9);
  EXPECT_NEAR(latch.ang(), 3 * kPi / 2,
              1e-9);  // the board's own quarter turns, as a reload sets it
}

TEST(FlowerBoardTest, FlowersMoveOnlyAlongLinksToEmptyPlaces) {
  FlowerBoard board;
  EXPECT_FALSE(board.Move(2, 0));
  EXPECT_FALSE(board.Move(2, 1));
  EXPECT_TRUE(board.Move(3, 6));
}

TEST(WorkshopBoardsTest, DamagedSavesAreRefused) {
  ExpectRefuses<ChipBoard>({
      R"({"field": [[1,3,3,3,1],[3,3,3,0,3],[1,0,3,3,1]], "arrows": [[0,0],[2,3]]})",
      R"({"field": [[3,1,3,3,1],[4,3,3,0,3],[1,0,3,3,1]], "arrows": [[0,0],[2,3]]})",
      R"({"field": [[1,3,3,3,1],[4,3,3,0,3],[1,0,3,3,1]], "arrows": [[0,0],[2,4]]})",
      R"({"field": [[1,3,3,3,1],[4,3,3,0,3]], "arrows": [[0,0],[2,3]]})",
  });
  ExpectRefuses<FlowerBoard>({"[0,1,1,4,2,5,0]", "[0,1,3,4,2,6,0]", "[1,3,4,2,5]"});
  ExpectRefuses<ReliefBoard>({"[4,4,1,5,3,2]", "[4,0,1,5,3,2]", "[1,2,3]"});
}

TEST(BasReliefTest, AResetLetsGoOfTheSelectedStone) {
  TestGame game;
  game.Run("jump level win_basrelief\n click gzz_tristanworkshop_shield\n settle");
  const Vec rest = game.scene()["spr_shield_11"].pos();
  game.Run("click spr_shield_44");
  ASSERT_TRUE(game.scene().Exists("spr_shield_chosedlight"));

  game.Run("click obj_int_button_reset\n settle");
  EXPECT_FALSE(game.scene().Exists("spr_shield_chosedlight"));
  game.Run("click spr_shield_11\n settle");
  EXPECT_EQ(game.scene()["spr_shield_11"].pos(), rest);
}

// The cabinet's bottom flap falls open for the mended border and keeps hanging open, in the
// close-up and in the room, once the stone behind it is taken, and again after a restart.
TEST(TristanCabinetTest, TheBottomFlapStaysOpenOnceItsStoneIsTaken) {
  TestGame game;
  game.Run(
      "jump level use_framepiece\n click gzz_tristanworkshop_workcabinet\n settle\n"
      " drag inv_framepiece gfx_workcabinet_framepiece_zone\n settle\n"
      " click spr_workcabinet_patternpart1\n settle");
  const auto hangs_open = [&] {
    EXPECT_TRUE(game.scene()["spr_tristanworkshop_flap_open"].visible());
    EXPECT_FALSE(game.scene().Exists("spr_tristanworkshop_patternpart1"));
    EXPECT_FALSE(game.scene().Exists("spr_tristanworkshop_patternpart1tr"));
    game.Run("click gzz_tristanworkshop_workcabinet\n settle");
    const auto flap = game.scene()["anm_workcabinet_anm_down"];
    ASSERT_TRUE(flap.Exists());
    EXPECT_TRUE(flap.visible());
    EXPECT_EQ(flap.clip(), "taken");
  };
  game.Run("click obj_int_frame_subroom_button\n settle");
  hangs_open();
  game.Restart();
  game.Run("resume level\n settle");
  hangs_open();
}

// The fog of the forest maze lies on the clearing and never on the ring of hedge round it, at the
// start and after a restart.
TEST(ForestFogTest, NoBankLiesOnTheHedgeRing) {
  TestGame game;
  const auto bank = [&](int row, int column) {
    return game.scene()["spr_toworkshop_fog_" + std::to_string(row) + "_" + std::to_string(column)];
  };
  const auto drawn = [&](int row, int column) {
    return bank(row, column).visible() && bank(row, column).alp() > 0;
  };
  const auto check = [&] {
    for (int column = 1; column <= 11; ++column) {
      EXPECT_FALSE(drawn(1, column)) << column;
      EXPECT_FALSE(drawn(9, column)) << column;
    }
    for (int row = 1; row <= 9; ++row) {
      EXPECT_FALSE(drawn(row, 1)) << row;
      EXPECT_FALSE(drawn(row, 11)) << row;
    }
    // The hedge's banks still count as fogged, and far from the walker at the lower left the
    // clearing is still hidden.
    EXPECT_EQ(bank(1, 6).alp(), 1);
    EXPECT_TRUE(drawn(2, 10));
    EXPECT_TRUE(drawn(4, 6));
  };
  game.Run("jump level win_toworkshop\n click gmg_watermill_toworkshop\n settle");
  ASSERT_EQ(game.session().room.GetCurrent(), "mg_toworkshop");
  check();
  game.Restart();
  game.Run("resume level");
  ASSERT_EQ(game.session().room.GetCurrent(), "mg_toworkshop");
  check();
}

}  // namespace
}  // namespace ashenveil
