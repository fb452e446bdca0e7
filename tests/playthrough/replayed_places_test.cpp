// Every scene and mini-game can be chosen in the extras and played apart from the story, under its
// replay name, and leaves the story as it found it.

#include <map>

#include "game/frames/replays.h"
#include "game/levels/levels.h"
#include "game/rules/replay_names.h"
#include "game/shell/game.h"
#include "game/shell/names.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

// Those of the game's own replay table that this build has, each with its chapter, its tab of the
// extras and its place in the tab.
struct Origin {
  LevelId chapter;
  ProgressType progress = ProgressType::kStd;
  std::string tab;
  int position = 0;
};

std::map<std::string, Origin> ReplayedPlaces() {
  std::map<std::string, Origin> places;
  const LevelCatalog levels = AllLevels();  // which the replays point into
  for (const char* kind : {"ho_", "mg_"}) {
    int position = 0;
    for (const Replayed& replay : ReplaysOf(levels, kind)) {
      ++position;
      if (!replay.place->make) continue;
      places[replay.place->name] = {replay.chapter->level, replay.chapter->record->progress,
                                    std::string(kind, 2), position};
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
  // A player who has won both chapters is in the main menu.
  void WinTheStory() {
    game.Run("jump level opn_mansion");
    for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt}) {
      state().Of(type).common.gamewin = true;
    }
    game.game().SaveProfiles();
    game.Run("call common.LevelSwitch(\"menu\", \"game\")\n settle");
    ASSERT_EQ(player.Room(), "rm_menu");
  }

  void ChooseInTheExtras() {
    game.Run("click menu_but_extra\n settle");
    game.Run("click spr_extra_button_" + origin.tab + "\n settle");
    for (int step = 1; step < origin.position; ++step) {
      game.Run("click spr_extra_" + origin.tab + "_next\n settle");
    }
    game.Run("click spr_extra_button_play" + origin.tab + "\n settle");
  }

  void Solve() { SolveReplayed(player, origin.chapter, place); }

  SavedState& state() { return game.game().kx_global; }

  const std::string place = GetParam();
  const std::string token = GetObjectName(place);
  const Origin origin = ReplayedPlaces().at(place);
  TestGame game;
  Player player{game, {.level = LevelId::kLevelScr}};
};

TEST_P(ReplayedPlace, IsChosenWonAndForgottenWithoutTouchingTheStory) {
  WinTheStory();
  const ProgressRecord main = state().Of(ProgressType::kStd);
  const ProgressRecord bonus = state().Of(ProgressType::kExt);
  const AchievementState achievements = state().achievements;

  ChooseInTheExtras();
  ASSERT_EQ(player.Room(), ReplayNameOf(place));
  if (place.starts_with("mg_")) player.Run("click obj_int_button_info\n settle");
  Solve();
  player.Settle();

  EXPECT_EQ(player.Room(), "rm_extra");
  EXPECT_TRUE(game.scene()["obj_extra_" + origin.tab].IsUnder("rm_extra")) << "its tab is open";
  EXPECT_EQ(origin.tab == "ho" ? state().extra_ho_current : state().extra_mg_current,
            origin.position);
  // The next replay starts afresh.
  EXPECT_EQ(state().Of(ProgressType::kScr).events.at("win_" + ReplayNameOf(token)), EventRecord{});
  EXPECT_EQ(state().Of(ProgressType::kStd), main);
  EXPECT_EQ(state().Of(ProgressType::kExt), bonus);
  EXPECT_EQ(state().achievements, achievements);
}

INSTANTIATE_TEST_SUITE_P(All, ReplayedPlace, testing::ValuesIn(Names(ReplayedPlaces())),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace ashenveil
