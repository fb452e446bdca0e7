// Every scene and mini-game can be played apart from the story, under its replay name.

#include <fstream>
#include <regex>

#include "game/frames/chapter.h"
#include "game/interface/interface.h"
#include "game/levels/level/places.h"
#include "game/rules/gates.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/names.h"
#include "game/rules/replay_names.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/room_switcher.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

struct Replayed {
  const char* place;
  PlaceMaker* make;
};

constexpr Replayed kPlaces[] = {
    {"ho_ericsecrets", MakeEricSecrets},
    {"ho_fireplaceho", MakeFireplaceHo},
    {"ho_inpantry", MakeInPantry},
    {"ho_oldfireplace", MakeOldFireplace},
    {"ho_statuerepair", MakeStatueRepair},
    {"ho_stainedglassho", MakeStainedGlassHo},
    {"ho_bearho", MakeBearHo},
    {"ho_gordonho", MakeGordonHo},
    {"ho_leavesho", MakeLeavesHo},
    {"mg_clockmg", MakeClockMg},
    {"mg_medecinemg", MakeMedecineMg},
    {"mg_music", MakeMusicMg},
    {"mg_transform", MakeTransformMg},
    {"mg_insects", MakeInsects},
    {"mg_toworkshop", MakeToWorkshop},
    {"mg_aftermuseum", MakeAfterMuseum},
    {"mg_balance", MakeBalance},
    {"mg_hunterpuzzle", MakeHunterPuzzle},
    {"mg_battle", MakeBattle},
};

// Holds them all, with no location and no inventory.
class ReplayLevel : public Chapter {
 public:
  explicit ReplayLevel(Session& owner) : Chapter(owner, "") {}

  void Start(const StartParam& param) override {
    session.interface.AddReplayWidgets();
    session.hidden_objects.go_back = [this] { session.gates.LeaveReplay(); };
    for (const Replayed& entry : kPlaces) {
      const std::string room = ReplayNameOf(entry.place);
      session.level.room_names.push_back(
          {room, [=](Session& owner) { return entry.make(owner, room); }});
      session.level.progress_names.push_back("opn_" + GetObjectName(room));
      session.level.progress_names.push_back("win_" + GetObjectName(room));
    }
    session.level.LevelLoad(param.scene, std::nullopt);
  }

  void LoadScene(const std::string& place) override {
    const std::string original = OriginalNameOf(place);
    scene.Load("assets/levels/level/" + original, {GetObjectName(original), GetObjectName(place)});
  }
};

LevelCatalog LevelsWithReplay() {
  LevelCatalog levels = AllLevels();
  levels.Add<ReplayLevel>(LevelId::kLevelScr);
  return levels;
}

class ReplayedPlace : public testing::TestWithParam<Replayed> {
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

  const std::string place = GetParam().place;
  const std::string token = GetObjectName(place);
  TestGame game{LevelsWithReplay()};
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

INSTANTIATE_TEST_SUITE_P(All, ReplayedPlace, testing::ValuesIn(kPlaces),
                         [](const auto& test) { return std::string(test.param.place); });

}  // namespace
}  // namespace ashenveil
