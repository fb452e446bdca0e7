/*
 * Checks the rules of three puzzle boards directly, without starting the game: moves that must be
 * refused, what counts as solved, and which saved values are turned down. Each board converts
 * itself with ToValue and FromValue, and the latter yields nothing for a bad save.
 */
#include <gtest/gtest.h>

#include "game/levels/level/rm_garden/mask_tile_board.h"
#include "game/levels/level/rm_garden/slingshot_board.h"
#include "game/levels/level/rm_statuepark/coin_slide_board.h"

namespace ashenveil {
namespace {

template <class Board>
void ExpectRefused(std::initializer_list<const char*> saves) {
  // Parse is dereferenced unchecked, so each entry has to be well-formed JSON, however wrong it is
  // as a board.
  for (const char* saved : saves) EXPECT_FALSE(Board::FromValue(*Value::Parse(saved))) << saved;
}

TEST(CoinSlideBoard, NoPullTakesACoinOffTheRails) {
  CoinSlideBoard board;
  board.Pull(0, board.coins[0] + Vec{5, 200});
  EXPECT_EQ(board.coins[0], CoinSlideBoard::kStart[0]);

  for (const Vec target : {Vec{5, -114}, Vec{0, 900}, Vec{0, -5}, Vec{900, 0}, Vec{-900, -900}}) {
    // The board is not reset between targets, so each pull starts where the last one left the
    // coin. FromValue serves as the judge of a legal position, as it refuses a coin off the rails.
    for (int tick = 0; tick < 100; ++tick) board.Pull(0, target);
    EXPECT_TRUE(CoinSlideBoard::FromValue(board.ToValue())) << board.ToValue().Dump();
  }
}

TEST(CoinSlideBoard, ACoinSeatsOnlyInItsOwnExit) {
  CoinSlideBoard board{CoinSlideBoard::kExits};
  board.coins[0] = CoinSlideBoard::kExits[2];
  EXPECT_FALSE(board.Release(0));
  EXPECT_FALSE(board.Solved());
  // A coin let go here is accepted and ends up exactly on its exit, which the equality check
  // relies on.
  board.coins[0] = {100, 114};
  EXPECT_TRUE(board.Release(0));
  EXPECT_EQ(board.coins, CoinSlideBoard::kExits);
  EXPECT_TRUE(board.Solved());
}

TEST(CoinSlideBoard, RefusesBadSaves) {
  ExpectRefused<CoinSlideBoard>({"null", "[[0,0],[0,0],[0,0]]", "[[0,0],[0,0],[0,0],[60,60]]",
                                 "[[0,0],[0,0],[0,0],[0,400]]", "[[0,0],[0,0],[0,0],[0]]"});
}

TEST(SlingshotBoard, TheWindowsEdgesMissAndBadSavesAreRefused) {
  // Both ends of the window are outside it: -30 and 15 miss, while -29.9 hits.
  EXPECT_FALSE(SlingshotBoard::IsOnTarget(-30));
  EXPECT_TRUE(SlingshotBoard::IsOnTarget(-29.9));
  EXPECT_FALSE(SlingshotBoard::IsOnTarget(15));
  EXPECT_EQ(SlingshotBoard::FromValue(SlingshotBoard{2}.ToValue()).value().hits, 2);
  ExpectRefused<SlingshotBoard>({"null", "[]", "[4]", "[-1]", "[1.5]"});
}

TEST(MaskTileBoard, TurnsClockwiseAndRefusesBadSaves) {
  MaskTileBoard board;
  // {0, 2} is the row and column of the block's top left tile: 3 4 over 7 8 turns into 7 3 over 8
  // 4.
  board.Turn({0, 2});
  EXPECT_EQ(board.ToValue(), *Value::Parse("[[1,2,7,3],[5,6,8,4],[9,10,11,12],[13,14,15,16]]"));
  EXPECT_FALSE(MaskTileBoard::FromValue(board.ToValue()).value().Solved());
  EXPECT_TRUE(MaskTileBoard{MaskTileBoard::kSkipped}.Solved());
  ExpectRefused<MaskTileBoard>({"null", "[[1,2,3,4]]",
                                "[[1,1,3,4],[5,6,7,8],[9,10,11,12],[13,14,15,16]]",
                                "[[1,2,3,4],[5,6,7,8],[9,10,11,12],[13,14,15,17]]"});
}

}  // namespace
}  // namespace ashenveil
