#include "game/levels/level/rm_atmuseum/fountain_board.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

TEST(FountainBoardTest, EachLampWatchesItsOwnRings) {
  FountainBoard board;
  for (const int ring : {0, 0, 0, 1, 1, 2}) board.Turn(ring);
  EXPECT_TRUE(board.Burns(0));
  EXPECT_FALSE(board.Burns(1) || board.Burns(2));

  board = FountainBoard::FromValue(board.ToValue()).value();
  for (const int ring : {3, 4, 4, 7, 7, 8, 8, 8}) board.Turn(ring);
  EXPECT_TRUE(board.Solved());

  board.Turn(10);
  EXPECT_TRUE(board.Burns(0) && board.Burns(1));
  EXPECT_FALSE(board.Burns(2) || board.Solved());
}

TEST(FountainBoardTest, RefusesDamagedSaves) {
  for (const char* json : {"[1,2,3]", "{}", "[0,1,1,1,1,1,1,1,1,1,1]", "[1,1,1,4,1,1,1,1,1,1,1]",
                           "[1.5,1,1,1,1,1,1,1,1,1,1]"}) {
    EXPECT_FALSE(FountainBoard::FromValue(Value::Parse(json).value())) << json;
  }
}

TEST(MuseumTest, TheRingsLockAtTheCompletingClick) {
  TestGame game;
  game.Run("jump level win_fountain\n click gzz_atmuseum_fountain\n settle");
  for (const std::string face : {"1_2", "1_3", "1_4", "2_3", "2_4", "3_4", "4_3", "5_2", "5_3",
                                 "8_3", "8_4", "9_2", "9_3", "9_4"}) {
    game.Run("click spr_fountain_" + face);
  }
  EXPECT_FALSE(game.Try("click spr_fountain_6_1")["ok"].AsBool());
  game.Run("settle\n click spr_fountain_localring");
}

// On the steps the bar's end token of the side to move is lit: her bell while the player may move,
// his paw from her move until his reply has landed.
TEST(MuseumTest, TheLitTokenFollowsTheSideToMove) {
  TestGame game;
  const auto lit = [&game](const std::string& token) {
    return game.Run("get spr_transform_bar_" + token + "_lit")["alp"].AsNumber();
  };
  game.Run("jump level win_transform\n click gmg_atmuseum_transform\n settle");
  EXPECT_EQ(lit("bell"), 1);
  EXPECT_EQ(lit("paw"), 0);
  game.Run("click spr_transform_cube_6_6\n click spr_transform_cube_5_5\n wait 1.2");
  EXPECT_EQ(lit("bell"), 0);
  EXPECT_EQ(lit("paw"), 1);
  game.Run("settle");
  EXPECT_EQ(lit("bell"), 1);
  EXPECT_EQ(lit("paw"), 0);
}

// The steps keep pace with their close-ups: the booth's case holds the yoke until it is taken, and
// the mended fountain's lamps burn there too, also after the player has left and come back.
TEST(MuseumTest, TheStepsShowWhatTheirCloseUpsHold) {
  TestGame game;
  const auto shown = [&game](const std::string& object) {
    const Value got = game.Run("get " + object);
    return got["exists"].AsBool() && got["visible"].AsBool();
  };
  game.Run("jump level get_brokenbells");
  EXPECT_TRUE(shown("spr_atmuseum_brokenbells"));
  game.Run("click gzz_atmuseum_cashbox\n settle\n click spr_cashbox_brokenbells\n settle");
  EXPECT_FALSE(shown("spr_atmuseum_brokenbells"));

  game.Run("jump level win_fountain");
  EXPECT_FALSE(shown("spr_atmuseum_lamps"));
  game.Run("click gzz_atmuseum_fountain\n settle");
  for (const std::string face : {"1_2", "1_3", "1_4", "2_3", "2_4", "3_4", "4_3", "5_2", "5_3",
                                 "8_3", "8_4", "9_2", "9_3", "9_4"}) {
    game.Run("click spr_fountain_" + face);
  }
  game.Run("settle\n click spr_fountain_localring\n settle");
  EXPECT_TRUE(shown("spr_atmuseum_lamps"));
  game.Run("click grm_atmuseum_frontgarden\n settle\n click grm_frontgarden_atmuseum\n settle");
  EXPECT_TRUE(shown("spr_atmuseum_lamps"));
  EXPECT_FALSE(shown("spr_atmuseum_brokenbells"));
}

TEST(MuseumTest, TheBatStopsWithItsRoom) {
  TestGame game;
  game.Run("jump level get_tristanbox");
  for (const std::string stay : {"0", "6", "12"}) {  // before, during and after a flight
    game.Run("wait " + stay + "\n click grm_atmuseum_frontgarden\n settle\n wait 7");
    EXPECT_FALSE(game.Run("get tmr_atmueum_bat")["exists"].AsBool()) << stay;
    game.Run("click grm_frontgarden_atmuseum\n settle");
    EXPECT_TRUE(game.Run("get tmr_atmueum_bat")["exists"].AsBool()) << stay;
  }
}

}  // namespace
}  // namespace ashenveil
