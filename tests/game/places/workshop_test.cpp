#include <gtest/gtest.h>

#include "engine/scene.h"
#include "game/levels/level/rm_atworkshop/chip_board.h"
#include "game/levels/level/rm_atworkshop/flower_board.h"
#include "game/levels/level/rm_tristanworkshop/relief_board.h"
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

}  // namespace
}  // namespace ashenveil
