#include <gtest/gtest.h>

#include "game/levels/level/rm_ruins/keypad_board.h"
#include "game/levels/level/rm_ruins/tune_board.h"

namespace ashenveil {
namespace {

TEST(TuneBoardTest, AWrongNoteStartsTheTuneAgain) {
  using enum TuneBoard::Outcome;
  const std::pair<int, TuneBoard::Outcome> presses[] = {
      {2, kFalseStart}, {0, kLit}, {2, kWrongNote}, {1, kFalseStart}, {0, kLit}, {1, kLit},
      {0, kLit},        {2, kLit}, {3, kLit},       {4, kLit},        {5, kLit}};
  TuneBoard board;
  for (const auto& [lamp, outcome] : presses) {
    board = TuneBoard::FromValue(board.ToValue()).value();
    EXPECT_EQ(board.Press(lamp), outcome) << lamp;
  }
  EXPECT_TRUE(board.Solved());
}

TEST(TuneBoardTest, RefusesDamagedSaves) {
  for (const char* json : {"[true]", "[false,true,false,false,false,false]",
                           "[true,true,true,true,true,true]", "{}"}) {
    EXPECT_FALSE(TuneBoard::FromValue(Value::Parse(json).value())) << json;
  }
}

TEST(KeypadBoardTest, TheHintLeadsToTheCodeButNotOnFromASlip) {
  KeypadBoard board;
  while (const std::optional<int> digit = board.NextDigit()) {
    board = KeypadBoard::FromValue(board.ToValue()).value();
    board.entered.push_back(*digit);
  }
  EXPECT_EQ(board.entered, (std::vector{9, 1, 3}));
  EXPECT_TRUE(board.Solved());
  EXPECT_FALSE((KeypadBoard{{9, 9, 3}}.Solved()));
  EXPECT_FALSE((KeypadBoard{{9, 5}}.NextDigit()));
}

TEST(KeypadBoardTest, RefusesDamagedSaves) {
  for (const char* json : {"[1,2,3]", "[-1,1,-1]", "[10,-1,-1]", "[9,-1]", "\"913\""}) {
    EXPECT_FALSE(KeypadBoard::FromValue(Value::Parse(json).value())) << json;
  }
}

}  // namespace
}  // namespace ashenveil
