// A chapter's table of places is all that the level, the replays and the scene check know of them.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "game/frames/made.h"
#include "game/frames/replays.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/state/saved_state.h"
#include "tests/support/test_game.h"

namespace ashenveil {

// A place as docs/places.md adds one: its own file holds the class and the line after it.
class TrialGame : public Place {
 public:
  using Place::Place;
  void Init() override { scene.Create(name(), Kind::kHolder); }
};

template struct Made<TrialGame>;

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The scene check: every place that the table lists has its folder, which the bake has made into
// a scene, and every place folder of the chapter has its line. Gives what is wrong.
std::vector<std::string> CheckScenes(const Engine& engine, const ChapterTable& chapter) {
  std::vector<std::string> wrong;
  std::vector<std::string> listed;
  for (const std::string& scene : ScenesOf(chapter)) {
    if (!engine.files.Exists(scene + "/scene.bin")) wrong.push_back("no scene " + scene);
    listed.push_back(std::filesystem::path(scene).filename());
  }
  const std::filesystem::path source =
      "game" / std::filesystem::path(chapter.record->folder).lexically_relative("assets");
  for (const auto& entry : std::filesystem::directory_iterator(source)) {
    const std::string name = entry.path().filename();
    const bool is_place =
        name.starts_with("rm_") || name.starts_with("ho_") || name.starts_with("mg_");
    if (is_place && std::ranges::count(listed, name) == 0) wrong.push_back("no line for " + name);
  }
  return wrong;
}

std::vector<std::string> ReplayNames(const LevelCatalog& levels, std::string_view kind) {
  std::vector<std::string> names;
  for (const Replayed& replay : ReplaysOf(levels, kind)) names.emplace_back(replay.place->name);
  return names;
}

TEST(ChapterTables, EveryPlaceHasItsSceneAndEveryPlaceFolderItsLine) {
  TestGame game;
  EXPECT_THAT(CheckScenes(game.engine(), *game.game().catalog().FindChapter(LevelId::kLevel)),
              IsEmpty());
}

// The carousels' positions are saved, so a replay keeps its number.
TEST(ChapterTables, TheReplaysAreTheChaptersInTurnEachInItsOwnOrder) {
  const LevelCatalog levels = AllLevels();
  EXPECT_THAT(
      ReplayNames(levels, "mg_"),
      ElementsAreArray({"mg_clockmg", "mg_medecinemg", "mg_music", "mg_transform", "mg_insects",
                        "mg_toworkshop", "mg_aftermuseum", "mg_balance", "mg_hunterpuzzle",
                        "mg_battle", "mg_puzzleext", "mg_woodyext", "mg_shopmgext"}));
  EXPECT_THAT(ReplayNames(levels, "ho_"),
              ElementsAreArray({"ho_ericsecrets", "ho_fireplaceho", "ho_inpantry",
                                "ho_oldfireplace", "ho_statuerepair", "ho_stainedglassho",
                                "ho_bearho", "ho_gordonho", "ho_leavesho", "ho_commodehoext",
                                "ho_inpantryext", "ho_vanhoext", "ho_pharmacyhoext"}));
}

// The extras' carousel shows the game at once. Its picture is the one thing outside its folder: the
// bake paints it from a line of the extras' own pictures. Here a plain one stands in.
void PaintCarouselPicture(Session& session) {
  Assets& assets = session.engine.assets;
  const Picture* white = assets.FindPicture(session.scene["spr_common_ghomask"].props().res);
  assets.Add({.pictures = {{"assets/levels/menu/rm_extra/mini_games/mg_trial",
                            white ? white->file : "",
                            {0, 0, 768, 432}}}});
}

// The one line of the walk in docs/places.md, on a copy of the main chapter's table.
LevelCatalog WithTrialGame(std::vector<PlaceEntry>& places) {
  LevelCatalog levels = AllLevels();
  levels.modules[LevelId::kMenu] = [menu = levels.modules.at(LevelId::kMenu)](Session& session) {
    PaintCarouselPicture(session);
    return menu(session);
  };
  ChapterTable& main = *std::ranges::find(levels.chapters, LevelId::kLevel, &ChapterTable::level);
  places.assign(main.places.begin(), main.places.end());
  places.push_back(PlaceRow<TrialGame>("mg_trial", 11));
  main.places = places;
  return levels;
}

TEST(AddingAPlace, TakesOneLineAndItsFolder) {
  std::vector<PlaceEntry> places;
  TestGame game{WithTrialGame(places)};
  const LevelCatalog& levels = game.game().catalog();
  EXPECT_EQ(ReplayNames(levels, "mg_").at(10), "mg_trial") << "after the chapter's own ten";
  EXPECT_THAT(CheckScenes(game.engine(), *levels.FindChapter(LevelId::kLevel)),
              ElementsAre("no scene assets/levels/level/mg_trial"));

  game.Run("jump level opn_mansion");
  EXPECT_NE(game.session().level.FindPlace("mg_trial"), nullptr);

  game.game().kx_global.MOD_MASTERSCR_GOTO_ROOM = "mg_trialscr";
  game.game().SaveProfiles();
  game.Run("resume levelscr");
  EXPECT_EQ(game.Run("state")["room"].AsString(), "mg_trialscr");
  EXPECT_TRUE(game.session().level.HasEvent("win_trialscr"));
}

}  // namespace
}  // namespace ashenveil
