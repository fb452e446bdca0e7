/*
 * Tests the lamp tune and the digit lock of the ruins, as bare boards and then as the player sees
 * them. The board tests save and reload between presses, so the saved form has to carry the
 * progress at each step. The scene tests press lamps and keys, turn the alpha of the sprites into
 * a short string, and check that a restart brings the same string back.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/levels/level/rm_ruins/keypad_board.h"
#include "game/levels/level/rm_ruins/tune_board.h"
#include "game/shell/room_switcher.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

TEST(TuneBoardTest, AWrongNoteStartsTheTuneAgain) {
  using enum TuneBoard::Outcome;
  // Lamps count from 0 here. After 0, lamp 2 is wrong because 1 is due, and the tune is empty
  // again, so 1 is now a false start. Later 0 is pressed a second time after 0 and 1: a lamp
  // already lit stays lit and costs nothing.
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
  // Refused are a list too short, a lamp lit while the one before it is dark, a tune already
  // complete, and a map.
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
  // With 5 in place of 1 there is no next digit to give, so the hint stays silent until the slip
  // is gone.
  EXPECT_FALSE((KeypadBoard{{9, 5}}.NextDigit()));
}

TEST(KeypadBoardTest, RefusesDamagedSaves) {
  // Refused are three digits at once, a digit behind a -1, a 10, two entries in place of three,
  // and a string.
  for (const char* json : {"[1,2,3]", "[-1,1,-1]", "[10,-1,-1]", "[9,-1]", "\"913\""}) {
    EXPECT_FALSE(KeypadBoard::FromValue(Value::Parse(json).value())) << json;
  }
}

// The lock's window shows the figures pressed so far, slot by slot, as the player types them.
class KeypadWindowTest : public testing::Test {
 protected:
  void Open() {
    // The close-up may already be open, so its spot is clicked only from elsewhere.
    if (game.session().room.GetCurrent() != "zz_towatermill") {
      game.Run("click gzz_ruins_towatermill\n settle");
    }
  }
  void Press(const std::string& key) {
    game.Run("click spr_towatermill_light" + key + "\n wait 1");
  }
  // What each slot shows, "-" for an empty one.
  std::string Window() {
    std::string shown;
    for (int slot = 1; slot <= 3; ++slot) {
      char figure = '-';
      for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string name = "spr_towatermill_typed" + std::to_string(slot) + "_" + digit;
        // A second digit showing in the same slot turns the figure into '?', so leftovers of an
        // earlier press fail the comparison.
        if (game.scene()[name].alp() > 0) figure = figure == '-' ? digit : '?';
      }
      shown += figure;
    }
    return shown;
  }

  TestGame game;
};

TEST_F(KeypadWindowTest, ShowsWhatIsPressedAndEmptiesOnASlipOrTheClearKey) {
  game.Run("jump level win_code");
  Open();
  EXPECT_EQ(Window(), "---");
  Press("9");
  Press("9");
  EXPECT_EQ(Window(), "99-");
  game.Run("click spr_towatermill_light_reset\n wait 1");
  EXPECT_EQ(Window(), "---");
  // A slip is judged only at the third figure: 9, 9 stayed in the window above, while 5, 1, 3
  // empties it.
  Press("5");
  Press("1");
  Press("3");
  EXPECT_EQ(Window(), "---");
  Press("9");

  game.Restart();
  game.Run("resume level");
  Open();
  EXPECT_EQ(Window(), "9--");
}

// The sheet on the piano gilds the notes the lamps have sung so far; the won tune leaves every lamp
// alight.
class TuneSheetTest : public testing::Test {
 protected:
  void Open() {
    game.Run("click gzz_ruins_royale\n settle\n click gfx_royale_win_royale1_zone\n settle");
  }
  void Press(int lamp) { game.Run("click spr_royale_light_" + std::to_string(lamp) + "\n wait 1"); }
  // One mark a lamp in the tune's order: 'o' where its note is gilded, '.' where it is not.
  std::string Marks(const char* kind) {
    std::string shown;
    for (int lamp = 1; lamp <= 6; ++lamp) {
      const double alpha = game.scene()[kind + std::to_string(lamp)].alp();
      // A note caught halfway through its fade gives '?', which matches no expected string.
      shown += alpha > 0.99 ? 'o' : alpha < 0.01 ? '.' : '?';
    }
    return shown;
  }

  TestGame game;
};

TEST_F(TuneSheetTest, GildsTheSungNotesAndForgetsThemOnAWrongOne) {
  game.Run("jump level win_royale1");
  Open();
  EXPECT_EQ(Marks("spr_royale_sung_"), "......");
  Press(1);
  Press(2);
  EXPECT_EQ(Marks("spr_royale_sung_"), "oo....");
  // Lamp 4 is pressed while 3 is due; the extra wait lets the gilding fade out.
  Press(4);
  game.Run("wait 2");
  EXPECT_EQ(Marks("spr_royale_sung_"), "......");
  Press(1);

  game.Restart();
  game.Run("resume level");
  Open();
  EXPECT_EQ(Marks("spr_royale_sung_"), "o.....");
  for (int lamp = 2; lamp <= 6; ++lamp) Press(lamp);
  game.Run("wait 3");
  EXPECT_EQ(Marks("spr_royale_sung_"), "oooooo");
  EXPECT_EQ(Marks("spr_royale_light_"), "oooooo");
}

}  // namespace
}  // namespace ashenveil
