/*
 * Checks a lamp puzzle, a number puzzle and the rooms around them at two levels. Tests on a bare
 * LadderBoard or SquareBoard press lamps or turn blocks and read the board directly, with no game
 * running. The others start a TestGame, drive it with text scripts of jumps, clicks and drags, and
 * then read the scene's objects, the finished events and the puzzle state stored with its event.
 * Several restart the game and resume the level, because a room rebuilt from the save has to look
 * and answer as it was left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "game/levels/levelext/mg_shopmgext/square_board.h"
#include "game/levels/levelext/rm_atworkshopext/ladder_board.h"
#include "game/rules/progress.h"
#include "game/state/saved_state.h"
#include "tests/support/saved_boards.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

using Press = LadderBoard::Press;

// Lamps are counted from 1 here, as the player sees them.
TEST(LadderBoardTest, LampsBurnOnlyInTheirPairs) {
  // The lists lamps and presses run in parallel: presses[i] is the answer expected from lighting
  // lamps[i]. The list burning holds what is lit after the last press.
  struct Case {
    std::string name;
    std::vector<int> lamps;
    std::vector<Press> presses;
    std::vector<int> burning;
  };
  const std::vector<Case> cases = {
      {"a lamp and its partner", {1, 9}, {Press::kSelected, Press::kPaired}, {1, 9}},
      {"the same lamp twice", {5, 5}, {Press::kSelected, Press::kDeselected}, {}},
      {"a stranger", {1, 2}, {Press::kSelected, Press::kWrongPair}, {}},
      {"a lamp of a found pair",
       {5, 6, 3, 6},
       {Press::kSelected, Press::kPaired, Press::kSelected, Press::kAlreadyLit},
       {5, 6}},
      {"after a stranger, the partner alone",
       {1, 2, 9},
       {Press::kSelected, Press::kWrongPair, Press::kSelected},
       {}},
  };
  for (const Case& test : cases) {
    LadderBoard board;
    for (size_t i = 0; i < test.lamps.size(); ++i) {
      EXPECT_EQ(board.Light(test.lamps[i] - 1), test.presses[i]) << test.name << ", press " << i;
    }
    LadderBoard::Press last = test.presses.back();
    // A selection survives only when the last press made one. So pressing the lit lamp 6 while 3
    // is selected also drops 3, just as a wrong partner does.
    EXPECT_EQ(board.selected.has_value(), last == Press::kSelected) << test.name;
    // All the lamps are checked, so one lit by mistake fails too. A lamp that is merely selected
    // does not count as lit: after 1, 2, 9 the lamp 9 is selected and none burns.
    for (int lamp = 1; lamp <= LadderBoard::kLights; ++lamp) {
      EXPECT_EQ(board.lit[lamp - 1], std::ranges::count(test.burning, lamp) > 0)
          << test.name << ", lamp " << lamp;
    }
  }
}

TEST(LadderBoardTest, TheSixPairsSolveIt) {
  LadderBoard board;
  for (const auto& [first, second] : {std::pair{1, 9}, {2, 11}, {3, 8}, {4, 10}, {5, 6}, {7, 12}}) {
    // Asked before each pair, so five found pairs must still leave the board unsolved.
    EXPECT_FALSE(board.Solved());
    board.Light(first - 1);
    ASSERT_EQ(board.Light(second - 1), Press::kPaired) << first;
  }
  EXPECT_TRUE(board.Solved());
}

TEST(LadderBoardTest, DamagedSavesAreRefused) {
  // The first two lists are one lamp short and one too long, and the third holds numbers where
  // booleans belong. The last has the right shape but breaks the rule that lamps burn in pairs.
  ExpectRefuses<LadderBoard>({
      "[false,false,false,false,false,false,false,false,false,false,false]",
      "[false,false,false,false,false,false,false,false,false,false,false,false,false]",
      "[0,0,0,0,0,0,0,0,0,0,0,0]",
      // Lamp 1 burns without lamp 9.
      "[true,false,false,false,false,false,false,false,false,false,false,false]",
  });
  const auto saved =
      Value::Parse("[true,false,false,false,false,false,false,false,true,false,false,false]");
  // Index 8 is lamp 9, the partner of lamp 1, so this save keeps the pair rule and is read.
  EXPECT_EQ(LadderBoard::FromValue(*saved).value().lit[8], true);
}

// Gives the board as the current save holds it, not as the scene shows it, so a test can tell what
// is stored from what is drawn.
std::string SavedLamps(TestGame& game) {
  return game.session().kx_global.Current().events["win_ladderext"].state.Dump();
}

constexpr char kOpenPanel[] =
    "jump levelext win_ladderext\n click gzz_atworkshopext_ladderext\n settle\n"
    " click gfx_ladderext_win_ladderext_zone\n settle";

TEST(LadderLightsTest, AResetPutsOutPairsAndTheSelectedLampAndSavesAtOnce) {
  TestGame game;
  game.Run(kOpenPanel);
  game.Run("click obj_ladderext_lamp_1\n settle\n click obj_ladderext_lamp_9\n settle");
  game.Run("click obj_ladderext_lamp_3\n settle");
  // The first five characters cover just the first entry, which is lamp 1 of the pair found above.
  EXPECT_EQ(SavedLamps(game).substr(0, 5), "[true");
  // The drawer's door lights the found pair's socket, and not the one of a lamp still waiting.
  EXPECT_EQ(game.scene()["spr_ladderext_found_1"].alp(), 1);
  EXPECT_EQ(game.scene()["spr_ladderext_found_3"].alp(), 0);

  game.Run("click obj_int_button_reset");
  // Read before the settle: the emptied board must be in the save as soon as reset is clicked,
  // without waiting for the lamps to fade.
  EXPECT_EQ(SavedLamps(game), LadderBoard().ToValue().Dump());
  game.Run("settle");
  for (const char* lamp :
       {"spr_ladderext_light_1", "spr_ladderext_light_9", "spr_ladderext_light_3"}) {
    EXPECT_EQ(game.scene()[lamp].alp(), 0) << lamp;
  }
  EXPECT_EQ(game.scene()["spr_ladderext_found_1"].alp(), 0);
  // Nothing is still selected: lamp 8 is not taken as the partner of 3.
  game.Run("click obj_ladderext_lamp_8\n settle");
  // Lamps 3 and 8 are a pair, so a leftover selection of 3 would light both here. Instead 8 is
  // selected on its own: its light shows, 3 stays dark and the save still holds no lit lamp.
  EXPECT_EQ(game.scene()["spr_ladderext_light_8"].alp(), 1);
  EXPECT_EQ(game.scene()["spr_ladderext_light_3"].alp(), 0);
  EXPECT_EQ(SavedLamps(game), LadderBoard().ToValue().Dump());
}

TEST(LadderLightsTest, AfterTheWinTheHatchKeepsTheBellPushUntilItIsTaken) {
  TestGame game;
  game.Run(kOpenPanel);
  game.Run("wait 60\n click obj_int_button_skip_button\n settle");
  ASSERT_TRUE(game.session().progress.IsEventDone("win_ladderext"));
  // Skipping must also store a solved board, since the lamps are drawn from it after a restart;
  // the finished event alone would not show that.
  EXPECT_TRUE(LadderBoard::FromValue(*Value::Parse(SavedLamps(game))).value().Solved());

  // After a restart the hatch comes up open again, as it was left, and its lamps are dead.
  game.Restart();
  game.Run("resume levelext\n click gzz_atworkshopext_ladderext\n settle");
  EXPECT_FALSE(game.scene().Exists("spr_ladderext_door_mmd"));
  EXPECT_EQ(game.scene()["obj_ladderext_win_ladderext_zoom"].alp(), 1);
  // The lamps take no input any more, though the next line finds them still drawn as lit.
  EXPECT_FALSE(game.scene()["obj_ladderext_win_ladderext_mmg_input_root"].input());
  EXPECT_EQ(game.scene()["spr_ladderext_light_4"].alp(), 1);

  game.Run("click spr_ladderext_ringbuttonext\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("get_ringbuttonext"));
  // Taking the bell push ends the panel's use: its zone leaves the scene and the close-up fades
  // out.
  EXPECT_FALSE(game.scene().Exists("gfx_ladderext_win_ladderext_zone"));
  EXPECT_EQ(game.scene()["obj_ladderext_win_ladderext_zoom"].alp(), 0);

  // Once the button is taken, the hidden panel is no longer in the way of the close-up.
  game.Restart();
  game.Run("resume levelext\n click gzz_atworkshopext_ladderext\n settle");
  EXPECT_EQ(game.Try("click gfx_ladderext_ropeext_ladderext_zone")["ok"], Value(true));
}

TEST(AtWorkshopExtTest, TheBellOpensTheWorkshopDoorForGood) {
  TestGame game;
  game.Run("jump levelext use_ringbuttonext\n click gzz_atworkshopext_workshopdoorext\n settle");
  game.Run("drag inv_ringbuttonext gfx_workshopdoorext_ringbuttonext_zone\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("use_ringbuttonext"));
  // An empty subroom means that the close-up of the door has closed by itself after the bell was
  // used.
  EXPECT_EQ(game.Run("state")["subroom"], Value(""));
  EXPECT_EQ(game.scene()["spr_atworkshopext_open_door_workshop"].alp(), 1);
  EXPECT_FALSE(game.scene().Exists("spr_atworkshopext_close_door_workshop"));

  // The second look comes from the save alone, so it proves that the open door is stored and not
  // just the end of an animation.
  game.Restart();
  game.Run("resume levelext");
  EXPECT_FALSE(game.scene().Exists("spr_atworkshopext_close_door_workshop"));
  EXPECT_EQ(game.scene()["spr_atworkshopext_open_door_workshop"].alp(), 1);
  EXPECT_TRUE(game.scene()["grm_atworkshopext_workshopext"].input());
}

// He gives the lizard at his third line and the badge as he finishes; a skip gives both.
TEST(WorkshopExtTest, TristanHandsOverLizardAndBadgeOnceEach) {
  for (const bool skip : {true, false}) {
    TestGame game;
    game.Run(
        "jump levelext get_dullsawext\n call rm_workshopext.dlg_workshopext_tristanext5()\n"
        " settle");
    if (skip) {
      game.Run("click obj_int_dialog_character_skip\n settle");
    } else {
      // The dialogue opens on its first line, so two clicks reach the third, where the lizard must
      // already be in the bar. The click after that ends the dialogue.
      game.Run(
          "click obj_int_dialog_character_input\n settle\n"
          " click obj_int_dialog_character_input\n settle");
      EXPECT_THAT(game.Run("state")["inventory"].items(),
                  testing::Contains(Value("inv_lizardext")));
      game.Run("click obj_int_dialog_character_input\n settle");
    }
    const std::vector<Value> bar = game.Run("state")["inventory"].items();
    // Counting, rather than looking for one, catches an item handed over twice, for instance at
    // its line and again at the end.
    EXPECT_EQ(std::ranges::count(bar, Value("inv_lizardext")), 1) << skip;
    EXPECT_EQ(std::ranges::count(bar, Value("inv_badgeext")), 1) << skip;
    for (const char* event : {"get_lizardext", "get_badgeext", "dlg_workshopext_tristanext5"}) {
      EXPECT_TRUE(game.session().progress.IsEventDone(event)) << event << skip;
    }
    EXPECT_FALSE(game.scene()["vid_workshopext_tristan_static_151"].parent() == "rm_workshopext");
  }
}

TEST(WorkshopExtTest, TheCandlesAreHeardOnlyInsideTheCouchOnceLit) {
  TestGame game;
  game.Run("jump levelext get_greeneyeext1");
  // The candles are lit at this point of the story, yet the room itself stays silent; the sound
  // starts with the couch close-up and stops when that closes.
  EXPECT_FALSE(game.sounds().IsPlaying("aud_candles_env"));
  game.Run("click gzz_workshopext_couchext\n settle");
  EXPECT_TRUE(game.sounds().IsPlaying("aud_candles_env"));
  game.Run("call common_impl.CloseSubRoom()\n settle");
  EXPECT_FALSE(game.sounds().IsPlaying("aud_candles_env"));
}

TEST(SquareBoardTest, AKnobTurnsItsBlockClockwise) {
  SquareBoard board;
  board.Turn({0, 0});
  // The block with its corner at 0,0 goes from 9 8 over 6 5 to 6 9 over 5 8; the other five
  // numbers stay.
  EXPECT_EQ(board.ToValue().Dump(), "[[6,9,7],[5,8,4],[3,2,1]]");
  // With the turn above these make four quarter turns, a full circle, so the start comes back.
  for (int turn = 0; turn < 3; ++turn) board.Turn({0, 0});
  EXPECT_EQ(board.squares, SquareBoard::kStart);
  board.Turn({1, 2});  // no block has its corner there
  EXPECT_EQ(board.squares, SquareBoard::kStart);
}

TEST(SquareBoardTest, ALampBurnsForALineThatHoldsItsOwnNumbers) {
  SquareBoard board;
  std::vector<int> lit;
  for (int line = 0; line < SquareBoard::kLines; ++line) {
    if (board.LineHome(line)) lit.push_back(line);
  }
  // The start is 9 8 7, 6 5 4, 3 2 1. The order within a line does not matter: 6 5 4 lights row 2,
  // and 8 5 2 lights column 2.
  EXPECT_EQ(lit, (std::vector<int>{2, 3}));  // row 2 and column 2
  // Only the solved board lights them all.
  board.squares = {{{{1, 2, 3}, {4, 5, 6}, {7, 9, 8}}}};
  // With 9 and 8 swapped, row 3 still holds its own numbers, but column 2 has 2, 5, 9 and column 3
  // has 3, 6, 8.
  EXPECT_FALSE(board.LineHome(3));
  EXPECT_FALSE(board.LineHome(5));
  EXPECT_TRUE(board.LineHome(4));
}

TEST(SquareBoardTest, DamagedSavesAreRefused) {
  // In turn: a missing row, a number used twice, a number outside 1 to 9, and a row of four.
  ExpectRefuses<SquareBoard>({
      "[[9,8,7],[6,5,4]]",
      "[[9,8,7],[6,5,4],[3,2,2]]",
      "[[9,8,7],[6,5,4],[3,2,0]]",
      "[[9,8,7,1],[6,5,4],[3,2,1]]",
  });
}

// A box left half turned is played again from there; its can never takes a click before the win.
TEST(ShopMgExtTest, ARestartMidwayKeepsTheBoardAndTheCanShut) {
  TestGame game;
  game.Run("jump levelext win_shopmgext\n call common.GotoRoom(\"mg_shopmgext\")\n settle");
  game.Run("click obj_shopmgext_button_1_1\n settle");
  game.Restart();
  game.Run("resume levelext\n call common.GotoRoom(\"mg_shopmgext\")\n settle");
  EXPECT_EQ(game.session().kx_global.Current().events["win_shopmgext"].state.Dump(),
            "[[6,9,7],[5,8,4],[3,2,1]]");
  // Square 6 now stands in the top left corner, where 9 began, so the squares are placed from the
  // saved board.
  EXPECT_EQ(game.scene()["spr_shopmgext_square_6"].pos(), Vec(-161, -161));
  EXPECT_FALSE(game.scene()["spr_shopmgext_canext"].input());
  EXPECT_FALSE(game.scene()["gfx_shopmgext_canext"].visible());
  EXPECT_TRUE(game.scene()["obj_shopmgext_mmg_rot"].input());
}

TEST(ShopMgExtTest, AWonBoxComesBackInOrderWithItsCan) {
  TestGame game;
  game.Run("jump levelext get_canext\n call common.GotoRoom(\"mg_shopmgext\")\n settle");
  EXPECT_EQ(game.scene()["spr_shopmgext_square_1"].pos(), Vec(-161, -161));
  EXPECT_EQ(game.scene()["spr_shopmgext_square_9"].pos(), Vec(127, 127));
  // The scene counts its line sprites from 1, while the board's LineHome counts from 0.
  for (int line = 1; line <= SquareBoard::kLines; ++line) {
    EXPECT_EQ(game.scene()["spr_shopmgext_line_" + std::to_string(line)].alp(), 1) << line;
  }
  EXPECT_FALSE(game.scene()["obj_shopmgext_mmg_rot"].input());
  game.Run("click spr_shopmgext_canext\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("get_canext"));
}

}  // namespace
}  // namespace ashenveil
