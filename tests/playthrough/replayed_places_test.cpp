// Every scene and mini-game can be played apart from the story, under its replay name.

#include <fstream>
#include <map>
#include <regex>

#include "game/frames/replays.h"
#include "game/levels/levels.h"
#include "game/rules/replay_names.h"
#include "game/shell/game.h"
#include "game/shell/names.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

// Those of the game's own replay table that this build has, each with its chapter and the folder of
// the chapter's code: "game/levels/level".
struct Origin {
  LevelId chapter;
  std::string folder;
  ProgressType progress = ProgressType::kStd;
};

std::map<std::string, Origin> ReplayedPlaces() {
  std::map<std::string, Origin> places;
  const LevelCatalog levels = AllLevels();  // which the replays point into
  for (const char* kind : {"ho_", "mg_"}) {
    for (const Replayed& replay : ReplaysOf(levels, kind)) {
      const std::string assets = replay.chapter->record->folder;
      if (!replay.place->make) continue;
      places[replay.place->name] = {replay.chapter->level, "game" + assets.substr(assets.find('/')),
                                    replay.chapter->record->progress};
    }
  }
  return places;
}

std::vector<std::string> Names(const std::map<std::string, Origin>& places) {
  std::vector<std::string> names;
  for (const auto& [name, folder] : places) names.push_back(name);
  return names;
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
    const Origin origin = ReplayedPlaces().at(place);
    std::ifstream lines(origin.folder + "/" + place + "/solution.txt");
    if (!lines) return FindSolver(origin.chapter, "win_" + token, {})(player);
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
  // The story's own record of the place, if its chapter was ever begun, is left as it was.
  const auto& story = state.Of(ReplayedPlaces().at(place).progress).events;
  const auto win = story.find("win_" + token);
  EXPECT_TRUE(win == story.end() || !win->second.done);
}

INSTANTIATE_TEST_SUITE_P(All, ReplayedPlace, testing::ValuesIn(Names(ReplayedPlaces())),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace ashenveil
