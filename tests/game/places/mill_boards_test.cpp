/*
 * Plays the symbol and star boards without a game, checking the one way each is meant to be
 * solved. Boards are also saved and reloaded part of the way, and malformed saves must be refused.
 */
#include <gtest/gtest.h>

#include "game/levels/level/rm_inmill/star_board.h"
#include "game/levels/level/rm_watermill/symbol_board.h"

namespace ashenveil {
namespace {

TEST(SymbolBoard, IsClearedInNineTripsThroughTheHub) {
  SymbolBoard board;
  EXPECT_FALSE(board.CanMove(1, 0)) << "a move that avoids the hub";
  // Each trip fills the place that the one before it emptied: 6 goes to 0, then 2 goes to 6, then
  // 5 to 2. The last fills 4 and leaves 0 empty again.
  const std::pair<int, int> trips[] = {{6, 0}, {2, 6}, {5, 2}, {7, 5}, {1, 7},
                                       {0, 1}, {3, 0}, {4, 3}, {0, 4}};
  for (const auto& [from, to] : trips) {
    ASSERT_FALSE(board.Solved());
    board.Move(from, SymbolBoard::kHub);
    // Saved in mid-trip, with a symbol still on the hub.
    EXPECT_EQ(SymbolBoard::FromValue(board.ToValue()).value().state, board.state);
    board.Move(SymbolBoard::kHub, to);
  }
  EXPECT_TRUE(board.Solved());
}

TEST(SymbolBoard, RefusesBadSaves) {
  for (const char* saved : {"null", "[0,8,7]", "[0,9,7,5,4,3,2,6,0]", "[8,8,7,5,4,3,2,6,0]",
                            "[0,2,7,5,4,3,8,6,0]", "[0,8,7,5,4,3,2,6,1]"}) {
    EXPECT_FALSE(SymbolBoard::FromValue(*Value::Parse(saved))) << saved;
  }
}

TEST(StarBoard, OnlyOneSetOfStarsOpensIt) {
  // Runs through every subset of the stars, one bit to a star; 0b1101 stands for stars 0, 2 and 3.
  for (int set = 0; set < 1 << StarBoard::kStars; ++set) {
    StarBoard board;
    for (int star = 0; star < StarBoard::kStars; ++star) {
      if (set >> star & 1) board.Press(star);
    }
    EXPECT_EQ(board.Solved(), set == 0b1101) << set;
    EXPECT_EQ(StarBoard::FromValue(board.ToValue()).value().state, board.state);
  }
}

TEST(StarBoard, RefusesBadSaves) {
  // Not a list, one star short, and a number where a bool belongs.
  for (const char* saved : {"null", "[true,true,true]", "[true,true,true,7]"}) {
    EXPECT_FALSE(StarBoard::FromValue(*Value::Parse(saved))) << saved;
  }
}

}  // namespace
}  // namespace ashenveil
