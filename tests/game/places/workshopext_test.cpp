#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene.h"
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
    EXPECT_EQ(board.selected.has_value(), last == Press::kSelected) << test.name;
    for (int lamp = 1; lamp <= LadderBoard::kLights; ++lamp) {
      EXPECT_EQ(board.lit[lamp - 1], std::ranges::count(test.burning, lamp) > 0)
          << test.name << ", lamp " << lamp;
    }
  }
}

TEST(LadderBoardTest, TheSixPairsSolveIt) {
  LadderBoard board;
  for (const auto& [first, second] : {std::pair{1, 9}, {2, 11}, {3, 8}, {4, 10}, {5, 6}, {7, 12}}) {
    EXPECT_FALSE(board.Solved());
    board.Light(first - 1);
    ASSERT_EQ(board.Light(second - 1), Press::kPaired) << first;
  }
  EXPECT_TRUE(board.Solved());
}

TEST(LadderBoardTest, DamagedSavesAreRefused) {
  ExpectRefuses<LadderBoard>({
      "[false,false,false,false,false,false,false,false,false,false,false]",
      "[false,false,false,false,false,false,false,false,false,false,false,false,false]",
      "[0,0,0,0,0,0,0,0,0,0,0,0]",
      // Lamp 1 burns without lamp 9.
      "[true,false,false,false,false,false,false,false,false,false,false,false]",
  });
  const auto saved =
      Value::Parse("[true,false,false,false,false,false,false,false,true,false,false,false]");
  EXPECT_EQ(LadderBoard::FromValue(*saved).value().lit[8], true);
}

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
  EXPECT_EQ(SavedLamps(game).substr(0, 5), "[true");

  game.Run("click obj_int_button_reset");
  EXPECT_EQ(SavedLamps(game), LadderBoard().ToValue().Dump());
  game.Run("settle");
  for (const char* lamp :
       {"spr_ladderext_light_1", "spr_ladderext_light_9", "spr_ladderext_light_3"}) {
    EXPECT_EQ(game.scene()[lamp].alp(), 0) << lamp;
  }
  // Nothing is still selected: lamp 8 is not taken as the partner of 3.
  game.Run("click obj_ladderext_lamp_8\n settle");
  EXPECT_EQ(game.scene()["spr_ladderext_light_8"].alp(), 1);
  EXPECT_EQ(game.scene()["spr_ladderext_light_3"].alp(), 0);
  EXPECT_EQ(SavedLamps(game), LadderBoard().ToValue().Dump());
}

TEST(LadderLightsTest, AfterTheWinTheHatchKeepsTheBellPushUntilItIsTaken) {
  TestGame game;
  game.Run(kOpenPanel);
  game.Run("wait 60\n click obj_int_button_skip_button\n settle");
  ASSERT_TRUE(game.session().progress.IsEventDone("win_ladderext"));
  EXPECT_TRUE(LadderBoard::FromValue(*Value::Parse(SavedLamps(game))).value().Solved());

  game.Restart();
  game.Run("resume levelext\n click gzz_atworkshopext_ladderext\n settle");
  EXPECT_FALSE(game.scene().Exists("spr_ladderext_door_mmd"));
  game.Run("click gfx_ladderext_win_ladderext_zone\n settle");
  EXPECT_FALSE(game.scene()["obj_ladderext_win_ladderext_mmg_input_root"].input());
  EXPECT_EQ(game.scene()["spr_ladderext_light_4"].alp(), 1);

  game.Run("click spr_ladderext_ringbuttonext\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("get_ringbuttonext"));
  EXPECT_FALSE(game.scene().Exists("gfx_ladderext_win_ladderext_zone"));
  EXPECT_EQ(game.scene()["obj_ladderext_win_ladderext_zoom"].alp(), 0);
}

TEST(AtWorkshopExtTest, TheBellOpensTheWorkshopDoorForGood) {
  TestGame game;
  game.Run("jump levelext use_ringbuttonext\n click gzz_atworkshopext_workshopdoorext\n settle");
  game.Run("drag inv_ringbuttonext gfx_workshopdoorext_ringbuttonext_zone\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("use_ringbuttonext"));
  EXPECT_EQ(game.Run("state")["subroom"], Value(""));
  EXPECT_EQ(game.scene()["spr_atworkshopext_open_door_workshop"].alp(), 1);
  EXPECT_FALSE(game.scene().Exists("spr_atworkshopext_close_door_workshop"));

  game.Restart();
  game.Run("resume levelext");
  EXPECT_FALSE(game.scene().Exists("spr_atworkshopext_close_door_workshop"));
  EXPECT_EQ(game.scene()["spr_atworkshopext_open_door_workshop"].alp(), 1);
  EXPECT_TRUE(game.scene()["grm_atworkshopext_workshopext"].input());
}

}  // namespace
}  // namespace ashenveil
