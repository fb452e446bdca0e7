#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "game/frames/chapter.h"
#include "game/interface/interface.h"
#include "game/levels/level/rm_grandhall/dial.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/locks.h"
#include "game/rules/progress.h"
#include "game/rules/smart_hints.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

TEST(DialTest, RefusesDamagedSaves) {
  EXPECT_EQ(Dial::AngleFrom(-7.5), -7.5);
  for (const Value& saved : {Value(), Value("east"), Value(true), Value::List({1}), Value(1e300),
                             Value(std::numeric_limits<double>::quiet_NaN())}) {
    EXPECT_EQ(Dial::AngleFrom(saved), Dial::kStartAngle);
  }
}

TEST(DialTest, AReleaseOffTheMarkOutlastsAResetAndARestart) {
  TestGame game;
  const auto angle = [&] { return game.scene()["spr_tosmallhall_arrow"].ang(); };
  game.Run("jump level win_tosmallhall\n click gzz_grandhall_tosmallhall\n settle");
  game.Run("drag spr_tosmallhall_arrow2 txt_tosmallhall_riddle\n settle");
  const double released = angle();
  EXPECT_NEAR(released, 1.5 * kPi, 0.3);

  game.Run("click obj_int_button_reset\n settle");
  EXPECT_DOUBLE_EQ(angle(), Dial::kStartAngle);
  game.Restart();
  game.Run("resume level\n click gzz_grandhall_tosmallhall\n settle");
  EXPECT_NEAR(angle(), released, 1e-6);
}

// Enters the small hall, skips the video that starts there, and stops while the door swings shut.
void SkipToClosingDoor(TestGame& game) {
  game.Do([&] { game.session().navigation.GotoRoom("rm_smallhall"); });
  game.Run("wait 5\n click obj_int_dialog_video_skip\n wait 0.9");
  EXPECT_TRUE(game.scene()["anm_smallhall_anim_smallhall_door"].IsPlaying());
}

TEST(SmallHallTest, NobodyLeavesBetweenTheDiversionAndTristansTalk) {
  TestGame game;
  game.Run("jump level win_tosmallhall");
  SkipToClosingDoor(game);
  EXPECT_TRUE(game.session().locks.locked());
}

TEST(SmallHallTest, NobodyLeavesBeforeTheMenaceHasEnded) {
  TestGame game;
  game.Run("jump level use_beetle\n click grm_smallhall_grandhall\n settle");
  game.Do([&] { game.session().progress.SetEventDone("get_stainedglasspiece3"); });
  SkipToClosingDoor(game);
  EXPECT_TRUE(game.session().locks.locked());
  game.Run("settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("clk_menace"));
}

// Whether a press on the map button opens the map; it is closed again.
bool MapOpens(TestGame& game) {
  game.Run("settle");
  game.Try("click obj_int_button_map\n wait 1");
  const bool opened = game.session().interface.is_in_map();
  if (opened) game.Do([&] { game.session().interface.MapClose(); });
  game.Run("settle");
  return opened;
}

// Once the gallery has fallen, the bird door's game is the only way out, also after a quit in it.
TEST(SmallHallTest, TheMapStaysLockedUntilTheBirdDoorOpens) {
  TestGame game;
  game.Run("jump level win_aftermuseum\n click gmg_smallhall_aftermuseum\n settle");
  EXPECT_EQ(game.session().room.GetCurrent(), "mg_aftermuseum");
  EXPECT_FALSE(MapOpens(game));

  game.Restart();
  game.Run("resume level");
  EXPECT_EQ(game.session().room.GetCurrent(), "mg_aftermuseum");
  EXPECT_FALSE(MapOpens(game));

  std::ifstream solution("game/levels/level/mg_aftermuseum/solution.txt");
  for (std::string move; std::getline(solution, move);) game.Run(move + "\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("win_aftermuseum"));
  EXPECT_TRUE(MapOpens(game));
  game.Restart();
  game.Run("resume level");
  EXPECT_TRUE(MapOpens(game));
  // A hint that looks for the way reads the gates of rooms that are not on screen.
  EXPECT_THAT(game.session().smart_hints.SmartHint_GetConnectedRooms("rm_atmuseum"),
              testing::IsSupersetOf({"grandhall", "statuepark"}));
}

// The boy's likeness stands in the hall's case as in its close-up, and leaves both when it is
// taken, also in a game loaded afterwards.
TEST(SmallHallTest, TheLikenessLeavesTheHallsCaseWhenTaken) {
  TestGame game;
  game.Run("jump level get_tristanvignette");
  EXPECT_TRUE(game.scene().Exists("spr_smallhall_tristanvignette"));
  game.Run("click gzz_smallhall_showcases\n settle\n click spr_showcases_tristanvignette\n settle");
  ASSERT_TRUE(game.session().progress.IsEventDone("get_tristanvignette"));
  EXPECT_FALSE(game.scene().Exists("spr_smallhall_tristanvignette"));
  game.Run("resume level");
  EXPECT_FALSE(game.scene().Exists("spr_smallhall_tristanvignette"));
}

// As the log run does: its own hold on the map ends, the hall's goes on.
TEST(SmallHallTest, AGamesOwnHoldOnTheMapLeavesTheHallsInPlace) {
  TestGame game;
  game.Run("jump level get_handy");
  Restrictions& restrictions = Chapter::Of(game.session()).restrictions;
  restrictions.Hold(Restriction::kMap, "run", true);
  restrictions.Hold(Restriction::kMap, "run", false);
  EXPECT_FALSE(MapOpens(game));
}

// Over the insect case a socket in each setting's colour lights while its insect sits home; a reset
// puts them all out, and when the case is won all five are lit.
TEST(SmallHallTest, TheCaseLightsASocketForEachInsectThatIsHome) {
  TestGame game;
  const auto lit = [&game] {
    std::string sockets;
    for (int insect = 1; insect <= 5; ++insect) {
      sockets += game.scene()["spr_insects_home_" + std::to_string(insect)].alp() == 1 ? '1' : '0';
    }
    return sockets;
  };
  game.Run("jump level win_insects\n call common.GotoRoom(\"mg_insects\")\n settle");
  EXPECT_EQ(lit(), "00000");

  // The first two slides bring the bee home.
  std::ifstream solution("game/levels/level/mg_insects/solution.txt");
  std::string move;
  for (int click = 0; click < 4 && std::getline(solution, move); ++click) {
    game.Run(move + "\n settle");
  }
  EXPECT_EQ(lit(), "00010");
  game.Do([&game] { game.session().hud_handlers.ButtonReset_Click(); });
  game.Run("settle");
  EXPECT_EQ(lit(), "00000");

  solution.clear();
  solution.seekg(0);
  while (std::getline(solution, move)) game.Run(move + "\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("win_insects"));
  EXPECT_EQ(lit(), "11111");
}

}  // namespace
}  // namespace ashenveil
