#include <gtest/gtest.h>

#include "game/levels/level/rm_hunterhome/drum_board.h"
#include "game/levels/level/rm_hunterhome/safe_board.h"
#include "tests/support/saved_boards.h"

namespace ashenveil {
namespace {

TEST(SafeBoardTest, OnlyNeighboursSwapAndCrossingMirrors) {
  SafeBoard board;
  EXPECT_FALSE(board.Swap(0, 2));
  EXPECT_FALSE(board.Swap(0, 7));
  EXPECT_FALSE(board.Swap(5, 6)) << "the foot of one strip does not touch the head of the other";
  ASSERT_TRUE(board.Swap(0, 1));
  EXPECT_FALSE(board.IsMirrored(0));
  ASSERT_TRUE(board.Swap(0, 7));
  EXPECT_TRUE(board.IsMirrored(0) && board.IsMirrored(7));
}

TEST(DrumBoardTest, TheHintFollowsTheDrumsToTheSolution) {
  DrumBoard board;
  int drum = 0;
  for (const int clicks : {5, 4, 6, 4, 2}) {
    EXPECT_EQ(board.FirstWrongDrum(), drum);
    for (int i = 0; i < clicks; ++i) board.Turn(drum);
    ++drum;
  }
  EXPECT_TRUE(board.Solved());
}

TEST(LodgeBoardsTest, DamagedSavesAreRefused) {
  ExpectRefuses<SafeBoard>(
      {"[1,1,3,4,5,6,7,8,9,10,11,12]", "[0,1,2,3,4,5,6,7,8,9,10,11]", "[1,2,3]"});
  ExpectRefuses<DrumBoard>({"[1,2,3,4,9]", "[0,2,3,4,5]", "[1,2,3,4]"});
}

}  // namespace
}  // namespace ashenveil
