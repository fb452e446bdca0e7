// The main chapter from its first picture to its last: see docs/testing.md.

#include <cstdlib>

#include "engine/random.h"
#include "game/interface/interface.h"
#include "game/levels/level/progress_names.h"
#include "game/rules/item_use.h"
#include "game/shell/dialogs.h"
#include "game/shell/level.h"
#include "tests/playthrough/hint_follower.h"
#include "tests/playthrough/solvers/ending.h"
#include "tests/playthrough/wanderer.h"

namespace ashenveil {
namespace {

using testing::IsEmpty;

constexpr char kLastEvent[] = "clk_outro3";
constexpr char kBeforeTheChoice[] = "dlg_breakage_gordon";
constexpr int kDefaultSeeds = 6;

void ExpectChapterWon(Player& player) {
  EventList undone = MainChapterEvents();
  std::erase_if(undone, [&](const std::string& event) { return player.IsDone(event); });
  EXPECT_THAT(undone, IsEmpty());
  EXPECT_TRUE(player.game().game().kx_global.Of(ProgressType::kStd).common.gamewin);
}

// ---- Start to credits ----

struct Evening {
  std::string name;
  GameMode mode;
  int ending;
  int screen_width;
};

class StartToCredits : public testing::TestWithParam<Evening> {
 protected:
  void WatchIntroAndBegin() {
    game.Run("wait 50\n type Ann\n click dialog_addprofile_button_center\n settle");
    game.Run("click menu_but_play\n wait 1.5");
    game.Run("click dialog_gamemode_" + GetParam().name + "_check");
    game.Run("click dialog_gamemode_button_center\n wait 2");
  }

  void WatchEndingAndCredits() {
    ChooseEnding(player, GetParam().ending);
    game.Run("wait 4");
    const std::string film = "vid_breakage_vid_outro3_" + std::to_string(GetParam().ending);
    EXPECT_TRUE(game.scene()[film].InLiveTree());
    game.Run("wait 60");
    EXPECT_EQ(player.Room(), "rm_credits");
    game.Run("wait 65");
  }

  // No developer's build: this is the game as a player gets it.
  TestGame game{AllLevels(),
                {.config = {{"window.width", GetParam().screen_width}, {"window.height", 768}},
                 .drive = true}};
  Walkthrough walk{game};
  Player& player = walk.player;
};

TEST_P(StartToCredits, FromAnEmptySaveFolderAndBackToTheMenu) {
  bool saw_tips = false;
  player.on_sight = [&](const std::string& sight) { saw_tips |= sight == "str_tutorial_use"; };
  WatchIntroAndBegin();
  ASSERT_EQ(game.game().kx_global.gamemode, GetParam().mode);

  walk.Play(walk.Stretch("", kBeforeTheChoice));
  EXPECT_EQ(saw_tips, GetParam().mode == GameMode::kCasual);
  EXPECT_THAT(game.session().interface.InventoryItems(), IsEmpty());

  WatchEndingAndCredits();
  EXPECT_EQ(player.Room(), "rm_menu");
  // The bonus chapter is announced once this build has all of it.
  const bool bonus = game.game().catalog().Playable(LevelId::kLevelExt);
  if (bonus) {
    EXPECT_EQ(game.scene()["txt_dialog_common"].props().text, "str_dialog_common_complete_std");
    game.Run("click dialog_common_button_center\n settle");
  }

  game.Restart();
  ExpectChapterWon(player);
  EXPECT_EQ(game.game().kx_global.bonusunlock, bonus);
}

INSTANTIATE_TEST_SUITE_P(Modes, StartToCredits,
                         testing::Values(Evening{"casual", GameMode::kCasual, 1, 1024},
                                         Evening{"hardcore", GameMode::kHardcore, 2, 1366}),
                         [](const auto& row) { return row.param.name; });

// ---- Hints alone ----

TEST(HintsAlone, LeadFromTheFirstStepToTheLast) {
  TestGame game;
  Walkthrough walk(game);
  walk.NewGame();
  HintFollower follower(walk.player);
  while (!walk.player.IsDone(kLastEvent)) follower.Step();
  ExpectChapterWon(walk.player);
}

// ---- Any order ----

int SeedCount() {
  const char* count = std::getenv("ASHENVEIL_SEEDS");
  return count ? std::atoi(count) : kDefaultSeeds;
}

class AnyOrder : public testing::TestWithParam<int> {
 protected:
  AnyOrder() { walk.NewGame(); }
  ~AnyOrder() override {
    if (HasFailure()) std::printf("The order was:%s\n", order.c_str());
  }

  const uint64_t seed = GetParam();
  TestGame game{AllLevels(), {.seed = seed, .developer = true, .drive = true}};
  Walkthrough walk{game, {.skips_videos = seed % 2 == 0, .wants_tips = seed % 3 == 0}};
  Player& player = walk.player;
  Random random{seed};
  std::string order;
};

// A load replays the events in the story's order, so a step that was taken too early shows as a
// place that comes back different.
TEST_P(AnyOrder, ReachesTheEndAndComesBackTheSame) {
  constexpr double kRestartShare = 0.2;
  Wanderer wanderer(walk, seed);
  while (!player.IsDone(kLastEvent)) {
    order += " " + wanderer.Step();
    const bool can_resume = player.InChapter() && game.session().level.HasRoom(player.Room());
    if (can_resume && random.Real() < kRestartShare) walk.Restart();
  }
  ExpectChapterWon(player);
}

TEST_P(AnyOrder, HintsLeadOnFromWhereverItStrays) {
  constexpr double kHintShare = 0.4;
  Wanderer wanderer(walk, ~seed);
  HintFollower follower(player);
  while (!player.IsDone(kLastEvent)) {
    if (random.Real() < kHintShare) {
      order += " (hint)";
      follower.Step();
    } else {
      order += " " + wanderer.Step();
    }
  }
  ExpectChapterWon(player);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnyOrder, testing::Range(1, SeedCount() + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ashenveil
