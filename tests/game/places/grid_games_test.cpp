// The rules of the insect case, the piano, the forest and the contest with Sentinel.

#include <gtest/gtest.h>

#include "game/levels/level/mg_insects/insects_board.h"
#include "game/levels/level/mg_music/piano_board.h"
#include "game/levels/level/mg_toworkshop/forest_board.h"
#include "game/levels/level/mg_transform/transform_board.h"
#include "tests/support/saved_boards.h"

namespace ashenveil {
namespace {

using enum Compass;

TEST(GridGames, DamagedBoardsAreRefused) {
  ExpectRefusesEdits<InsectsBoard>(
      {{"5", "6"}, {"5", "0"}, {"9,0", "0,9"}, {"0", "7"}, {"9,", ""}});
  ExpectRefusesEdits<PianoBoard>({{"1", "4"}, {"1", "0"}, {"0", "2"}, {"0,", ""}});
  ExpectRefusesEdits<ForestBoard>(
      {{"[]", "[5]"}, {"[]", "[1,1,1,1,1,1]"}, {"\"lvl\":1", "\"lvl\":4"}});
  ExpectRefusesEdits<TransformBoard>({{"1", "0"}, {"2", "3"}, {"0,", ""}});
}

// The slides build on one another, each starting where the last one stopped. Cells are written row
// first: left ends at column 0 of row 4, up changes only the row, from 4 to 3, and right ends at
// column 3.
TEST(InsectsBoard, SlidesStopAtEdgesWallsAndInsects) {
  InsectsBoard board;
  board.Slide(2, kLeft);
  EXPECT_EQ(board.CellOf(2), (GridCell{4, 0}));
  board.Slide(2, kUp);
  EXPECT_EQ(board.CellOf(2), (GridCell{3, 0}));
  board.Slide(2, kRight);
  EXPECT_EQ(board.CellOf(2), (GridCell{3, 3}));
  EXPECT_FALSE(board.Solved());
  EXPECT_TRUE(InsectsBoard::SolvedLayout().Solved());
}

TEST(PianoBoard, AStrayLampSpoilsThePattern) {
  PianoBoard board;
  for (const int place : {5, 7, 9}) board.Press(PianoKeys()[place]);
  EXPECT_TRUE(board.LevelPassed());
  EXPECT_FALSE(board.Solved());
  // The first key is none of places 5, 7 and 9, so the three right lamps stay lit and the extra
  // one alone undoes the pass.
  board.Press(PianoKeys().front());
  EXPECT_FALSE(board.LevelPassed());
}

TEST(ForestBoard, OnlyAPlanThatEndsOnTheExitPasses) {
  for (int maze = 1; maze <= ForestBoard::kLvlLast; ++maze) {
    ForestBoard board(maze);
    board.path = board.Solution();
    EXPECT_TRUE(board.Run().reaches_exit) << maze;
    board.path.push_back(kLeft);
    EXPECT_FALSE(board.Run().reaches_exit) << maze;
    // The run ends at the first blocked step: left is barred at the start of each maze, so the
    // step up adds no second stride.
    board.path = {kLeft, kUp};
    ASSERT_EQ(board.Run().strides.size(), 1u);
    EXPECT_EQ(board.Run().strides[0].outcome, ForestStride::Outcome::kBlocked);
  }
}

TEST(TransformBoard, TheOpponentTakesTheFirstOfItsBestMoves) {
  using Move = TransformBoard::Move;
  TransformBoard board;
  board.Place({{5, 5}, {4, 4}});
  // An empty reply differs from any move, so the assertion also guards the dereference below.
  ASSERT_EQ(board.OpponentMove(), (Move{{0, 0}, {0, 1}}));
  board.Place(*board.OpponentMove());
  board.Place({{4, 4}, {2, 2}});
  // A move of two cells empties the cell it leaves. A move of one cell keeps it filled, which is
  // why the opponent can start from {0, 0} twice.
  EXPECT_EQ(board.At({4, 4}), TransformBoard::kEmpty);
  // This time {1, 1} beats the earlier cells because it touches the piece that has just landed on
  // {2, 2}.
  ASSERT_EQ(board.OpponentMove(), (Move{{0, 0}, {1, 1}}));
  board.Place(*board.OpponentMove());
  EXPECT_EQ(board.Capture({1, 1}), (std::vector<GridCell>{{2, 2}}));
}

}  // namespace
}  // namespace ashenveil
