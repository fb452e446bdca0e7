/*
 * Checks the rules of the portrait and lamp boards directly, without starting a game. The tests
 * make moves on a board, pass it through ToValue and FromValue in mid-play, and expect the same
 * puzzle to go on. Saves that no play could have left must come back from FromValue with no board.
 */
#include <gtest/gtest.h>

#include "game/levels/level/rm_mansion/lamp_board.h"
#include "game/levels/level/rm_mansion/portrait_board.h"

namespace ashenveil {
namespace {

TEST(PortraitBoardTest, SwapsKeepTurnsAndFourTurnsComeRound) {
  PortraitBoard board;
  board.Swap(0, 7);
  // Piece 7 gets one quarter turn away from home and three more once it is back, 1 + 3 = 4, so its
  // turn has to survive both the save and the second swap.
  board.Turn(7);
  board = PortraitBoard::FromValue(board.ToValue()).value();
  board.Swap(0, 7);
  for (int turn = 1; turn < 4; ++turn) {
    EXPECT_FALSE(board.Solved());
    board.Turn(7);
  }
  EXPECT_TRUE(board.Solved());
}

// The gilt corners go on a piece only where it belongs and upright, whatever else is wrong.
TEST(PortraitBoardTest, OnlyAPieceAtHomeAndUprightIsInPlace) {
  PortraitBoard board;
  board.Swap(2, 5);
  board.Turn(8);
  for (int piece = 0; piece < PortraitBoard::kPieces; ++piece) {
    EXPECT_EQ(board.InPlace(piece), piece != 2 && piece != 5 && piece != 8) << piece;
  }
  board.Swap(2, 5);
  // Piece 8 has had one turn already, so one fewer than a full round brings it upright.
  for (int turn = 1; turn < PortraitBoard::kQuarters; ++turn) board.Turn(8);
  for (int piece = 0; piece < PortraitBoard::kPieces; ++piece) EXPECT_TRUE(board.InPlace(piece));
}

TEST(PortraitBoardTest, RefusesDamagedSaves) {
  using Piece = PortraitBoard::Piece;
  // On a new board piece 1 already holds position 1, so the first case doubles it. The others put
  // a position or an angle out of range; angles run from 0 to 3.
  for (const Piece first : {Piece{1, 0}, Piece{12, 0}, Piece{-1, 0}, Piece{0, 4}, Piece{0, -1}}) {
    PortraitBoard board;
    board.pieces[0] = first;
    EXPECT_FALSE(PortraitBoard::FromValue(board.ToValue())) << first.pos << ", " << first.ang;
  }
  EXPECT_FALSE(PortraitBoard::FromValue(Value::List({1, 2, 3})));
}

TEST(LampBoardTest, OnlyPairsStayLitAndTheWaitingLampIsSaved) {
  using enum LampBoard::Outcome;
  // Lamps pair up as 0 and 1, 2 and 3, and so on. A miss puts out both lamps: after 1 then 2,
  // pressing 1 lights it again instead of putting it out.
  const std::pair<int, LampBoard::Outcome> presses[] = {
      {0, kLit},     {0, kPutOut},  {1, kLit},     {2, kMissed}, {1, kLit},
      {0, kMatched}, {2, kLit},     {3, kMatched}, {5, kLit},    {4, kMatched},
      {6, kLit},     {7, kMatched}, {9, kLit},     {8, kMatched}};
  LampBoard board;
  for (const auto& [lamp, outcome] : presses) {
    EXPECT_FALSE(board.Solved());
    // Reloading before every press means that a waiting lamp must come through the save to be
    // matched.
    board = LampBoard::FromValue(board.ToValue()).value();
    EXPECT_EQ(board.Press(lamp), outcome) << lamp;
  }
  EXPECT_TRUE(board.Solved());
}

TEST(LampBoardTest, RefusesDamagedSaves) {
  const auto with = [](const std::string& first_pair, const std::string& waiting) {
    const std::string dark = "[false,false],";
    const std::string json = "[" + first_pair + "," + dark + dark + dark + dark + waiting + "]";
    return LampBoard::FromValue(Value::Parse(json).value());
  };
  EXPECT_TRUE(with("[true,false]", "[1,1]"));
  // The waiting lamp is a pair from 1 to 5 and a side from 1 to 2, with [0,0] for none. It must
  // agree with the pairs: a half-lit pair needs its waiting lamp, and a full pair cannot have one.
  for (const auto& [first_pair, waiting] : {std::pair{"[true,false]", "[0,0]"},
                                            {"[true,true]", "[1,1]"},
                                            {"[false,false]", "[6,1]"},
                                            {"[false,false]", "[5,3]"},
                                            {"7", "[0,0]"}}) {
    EXPECT_FALSE(with(first_pair, waiting)) << first_pair << waiting;
  }
}

}  // namespace
}  // namespace ashenveil
