/*
 * Checks the gates between rooms: which of them pulse with light, and what a click on one does
 * during a replay. The first test works on the light through session().exits, the second on the
 * saved state that a gate leaves behind.
 */
#include "game/rules/exits.h"

#include "tests/game/rules/rules_fixture.h"

namespace ashenveil {
namespace {

using ExitsTest = RulesTest;

TEST_F(ExitsTest, OnlyOpenExitsPulse) {
  StartAt("get_coin");
  const Obj focus = AddZone("grm_entrypoint_mansion_focus", "rm_yard", {}).SetAlp(0);
  // The light comes and goes, so a single look could catch it dark. This takes 25 samples 0.2
  // seconds apart and keeps the brightest.
  const auto brightest_within_five_seconds = [&] {
    double brightest = 0;
    for (int i = 0; i < 25; ++i) {
      game.Run("wait 0.2");
      brightest = std::max(brightest, focus.alp());
    }
    return brightest;
  };
  Exits& exits = session().exits;
  exits.GrmLightOn("rm_entrypoint");
  EXPECT_EQ(brightest_within_five_seconds(), 0);

  exits.GrmEventLightOn(focus.name());
  game.Run("wait 10");
  EXPECT_EQ(brightest_within_five_seconds(), 1);

  // After the event light is off, lighting the whole room again must not bring this one back.
  exits.GrmEventLightOff(focus.name());
  exits.GrmLightOn("rm_entrypoint");
  EXPECT_EQ(brightest_within_five_seconds(), 0);
}

// The click is on the gate to the shed, yet it leads to the menu. The room to return to is cleared
// and the won event is back to a blank record.
TEST_F(ExitsTest, AnyGateEndsAReplayAndAWonSceneStartsAfresh) {
  game.Run("jump levelscr get_coin");
  SavedState& state = game.game().kx_global;
  state.MOD_MASTERSCR_GOTO_ROOM = "mg_clockscr";
  state.Current().events["win_clockscr"] = {.done = true, .start = true};

  game.Run("click grm_yard_shed\n settle");
  EXPECT_EQ(game.game().level(), LevelId::kMenu);
  EXPECT_EQ(state.MOD_MASTERSCR_GOTO_ROOM, "");
  EXPECT_EQ(state.Of(ProgressType::kScr).events["win_clockscr"], EventRecord{});
}

}  // namespace
}  // namespace ashenveil
