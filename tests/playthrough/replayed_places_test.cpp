// Every scene and mini-game can be played apart from the story, under its replay name.

#include <fstream>
#include <regex>

#include "game/frames/replays.h"
#include "game/levels/levels.h"
#include "game/rules/names.h"
#include "game/rules/replay_names.h"
#include "game/shell/game.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

// Those of the game's own replay table that this build has.
std::vector<std::string> ReplayedPlaces() {
  std::vector<std::string> places;
  for (const char* kind : {"ho_", "mg_"}) {
    for (const Replayed& replay : ReplaysOf(AllLevels(), kind)) {
      if (replay.place->make) places.emplace_back(replay.place->name);
    }
  }
  return places;
}

class ReplayedPlace : public testing::TestWithParam<std::string> {
 protected:
  void Enter() {
    game.Run("jump level opn_mansion");
    game.game().kx_global.MOD_MASTERSCR_GOTO_ROOM = ReplayNameOf(place);
    game.game().SaveProfiles();
    game.Run("resume levelscr");
  }

  void Solve() {
    std::ifstream lines("game/levels/level/" + place + "/solution.txt");
    if (!lines) return FindSolver(LevelId::kLevel, "win_" + token, {})(player);
    const std::regex own("_" + token + "_");
    for (std::string line; player.InChapter() && std::getline(lines, line);) {
      player.Run(std::regex_replace(line, own, "_" + ReplayNameOf(token) + "_"));
    }
  }

  const std::string place = GetParam();
  const std::string token = GetObjectName(place);
  TestGame game;
  Player player{game, {.level = LevelId::kLevelScr}};
};

TEST_P(ReplayedPlace, IsWonWithoutTheStoryAndForgotten) {
  Enter();
  ASSERT_EQ(player.Room(), ReplayNameOf(place));
  if (place.starts_with("mg_")) player.Run("click obj_int_button_info\n settle");
  Solve();
  player.Settle();

  EXPECT_EQ(player.Room(), "rm_extra");
  SavedState& state = game.game().kx_global;
  EXPECT_FALSE(state.Of(ProgressType::kScr).events.at("win_" + ReplayNameOf(token)).start);
  EXPECT_FALSE(state.Of(ProgressType::kStd).events.at("win_" + token).done);
}

INSTANTIATE_TEST_SUITE_P(All, ReplayedPlace, testing::ValuesIn(ReplayedPlaces()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace ashenveil
