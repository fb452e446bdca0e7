// Each chapter from its first picture to its last: see docs/testing.md.

#include <cstdlib>

#include "engine/random.h"
#include "game/interface/interface.h"
#include "game/levels/level/progress_names.h"
#include "game/levels/levelext/progress_names.h"
#include "game/rules/item_use.h"
#include "game/shell/dialogs.h"
#include "game/shell/level.h"
#include "tests/playthrough/hint_follower.h"
#include "tests/playthrough/solvers/ending.h"
#include "tests/playthrough/wanderer.h"

namespace ashenveil {
namespace {

using testing::IsEmpty;

// The walkthrough is played up to this event and no further, because the ending is then picked by
// ChooseEnding from the test's row.
constexpr char kBeforeTheChoice[] = "dlg_breakage_gordon";
// With two chapters, a plain run makes 2 x 6 = 12 instances of each AnyOrder test.
constexpr int kDefaultSeeds = 6;

// A level other than kLevelExt counts as the main chapter; ChapterName makes the same split, so
// the two must change together.
EventList EventsOf(LevelId chapter) {
  return chapter == LevelId::kLevelExt ? BonusChapterEvents() : MainChapterEvents();
}

// The loops below play until this event is done, so the list must end with the chapter's final
// step and must not be empty. The string is returned by value because the list it comes from is a
// temporary.
std::string LastEventOf(LevelId chapter) { return EventsOf(chapter).back(); }

// Read from the saved state, so that it holds in the menu too.
void ExpectChapterWon(Player& player) {
  // The chapter comes from the player's own habits, so one check serves both walkthroughs.
  const LevelId chapter = player.habits().level;
  EventList undone = EventsOf(chapter);
  // Taking the finished events out of a copy of the list makes a failure print the names of those
  // still missing.
  std::erase_if(undone, [&](const std::string& event) { return player.IsDone(event); });
  EXPECT_THAT(undone, IsEmpty());
  // The win flag is checked apart from the events: a chapter can have its steps done and still not
  // be recorded as won.
  EXPECT_TRUE(player.game().game().kx_global.Of(*ProgressOf(chapter)).common.gamewin);
}

// Goes into the test names, so it may hold letters, digits and underscores but no spaces.
std::string ChapterName(LevelId chapter) {
  return chapter == LevelId::kLevelExt ? "bonus" : "main";
}

// ---- Start to credits ----

// How the player starts the bonus chapter once the main one is won, if at all.
enum class BonusStart { kNone, kExtras, kPlayChoice };

// One row of the suite. The name does double duty: it is part of the test's name and of the check
// box that gets clicked, as "casual" gives dialog_gamemode_casual_check. So it must match the mode
// beside it.
struct Evening {
  std::string name;
  GameMode mode;
  int ending;
  int screen_width;
  BonusStart bonus = BonusStart::kNone;
};

// Two walkthroughs share one running game, one for each chapter. The game is declared before them
// because both are built on it, and a test can go from the main chapter to the bonus one without a
// new start.
class StartToCredits : public testing::TestWithParam<Evening> {
 protected:
  void WatchIntroAndBegin() {
    // A profile has to be named before the menu's play button is clicked.
    game.Run("wait 50\n type Ann\n click dialog_addprofile_button_center\n settle");
    game.Run("click menu_but_play\n wait 1.5");
    game.Run("click dialog_gamemode_" + GetParam().name + "_check");
    game.Run("click dialog_gamemode_button_center\n wait 2");
  }

  void WatchEndingAndCredits() {
    ChooseEnding(player, GetParam().ending);
    game.Run("wait 4");
    // Ending 2, for example, must show vid_breakage_vid_outro3_2, which ties the choice made to
    // the film that plays.
    const std::string film = "vid_breakage_vid_outro3_" + std::to_string(GetParam().ending);
    EXPECT_TRUE(game.scene()[film].InLiveTree());
    // Nothing is clicked from here on: the film has to give way to the credits, and the credits to
    // the menu, within these waits.
    game.Run("wait 60");
    EXPECT_EQ(player.Room(), "rm_credits");
    game.Run("wait 65");
  }

  // From the menu, where the news of the bonus chapter has just been read.
  void StartTheBonusChapter() {
    // The test calls this only when a bonus start is set, so the other branch stands for
    // kPlayChoice.
    if (GetParam().bonus == BonusStart::kExtras) {
      game.Run("click menu_but_extra\n settle\n click spr_extra_button_playextra\n settle");
      game.Run("click spr_extra_button_playplayextra");
    } else {
      game.Run("click menu_but_play\n settle");
      ASSERT_TRUE(game.scene()["spr_dialog_playchoice_ext"].visible());
      game.Run("click dialog_playchoice_ext_button_play");
    }
    game.Run("wait 2");
    ASSERT_TRUE(bonus.player.InChapter());
  }

  // At a height of 768, a width of 1024 gives a 4:3 window and 1366 one of about 16:9, so the rows
  // play the game in both shapes.
  TestGame game{AllLevels(),
                {.config = {{"window.width", GetParam().screen_width}, {"window.height", 768}},
                 .drive = true}};
  Walkthrough walk{game};
  Player& player = walk.player;
  Walkthrough bonus{game, {.level = LevelId::kLevelExt}};
};

// No developer's build: this is the game as a player gets it.
TEST_P(StartToCredits, FromAnEmptySaveFolderAndBackToTheMenu) {
  bool saw_tips = false;
  // Set before the first click so that no sight goes by unseen. The flag only ever goes from false
  // to true, and one tip in the whole chapter is enough.
  player.on_sight = [&](const std::string& sight) { saw_tips |= sight == "str_tutorial_use"; };
  WatchIntroAndBegin();
  ASSERT_EQ(game.game().kx_global.gamemode, GetParam().mode);

  walk.Play(walk.Stretch("", kBeforeTheChoice));
  // Casual must have shown the tip at some time and hardcore never, so this fails in both
  // directions.
  EXPECT_EQ(saw_tips, GetParam().mode == GameMode::kCasual);
  // By the choice the story must have used up what the player picked up.
  EXPECT_THAT(game.session().interface.InventoryItems(), IsEmpty());

  WatchEndingAndCredits();
  EXPECT_EQ(player.Room(), "rm_menu");
  // The win announces the bonus chapter.
  EXPECT_EQ(game.scene()["txt_dialog_common"].props().text, "str_dialog_common_complete_std");
  game.Run("click dialog_common_button_center\n settle");
  if (GetParam().bonus != BonusStart::kNone) {
    StartTheBonusChapter();
    // The mode picked for the main chapter must carry over, as the bonus start does not ask for it
    // again.
    EXPECT_EQ(game.game().kx_global.gamemode, GetParam().mode);
    // Its intro comes first, and the credits come by themselves after the cure.
    bonus.Play(bonus.Stretch());
    EXPECT_EQ(bonus.player.Room(), "rm_credits");
    game.Run("wait 130");
    EXPECT_EQ(bonus.player.Room(), "rm_menu");
    EXPECT_FALSE(bonus.player.InChapter());
  }

  // After a restart the checks read what was saved, so a win that was held in memory alone would
  // fail here.
  game.Restart();
  ExpectChapterWon(player);
  EXPECT_TRUE(game.game().kx_global.bonusunlock);
  if (GetParam().bonus != BonusStart::kNone) {
    ExpectChapterWon(bonus.player);
    // A bonus chapter that has been won must not be left marked as under way.
    EXPECT_FALSE(game.game().kx_global.Of(ProgressType::kExt).common.gamestart);
  }
}

// The four rows pair each mode with each ending once, and the two ways into the bonus chapter with
// one mode each.
INSTANTIATE_TEST_SUITE_P(
    Modes, StartToCredits,
    testing::Values(Evening{"casual", GameMode::kCasual, 1, 1024},
                    Evening{"hardcore", GameMode::kHardcore, 2, 1366},
                    Evening{"casual", GameMode::kCasual, 2, 1024, BonusStart::kExtras},
                    Evening{"hardcore", GameMode::kHardcore, 1, 1366, BonusStart::kPlayChoice}),
    [](const auto& row) {
      // Two rows are called casual and two hardcore; the suffix keeps the names unique, as
      // GoogleTest demands.
      return row.param.name + (row.param.bonus == BonusStart::kNone ? "" : "_then_bonus");
    });

// ---- Hints alone ----

class HintsAlone : public testing::TestWithParam<LevelId> {};

// Nothing but hints moves the story here, so a hint that is missing or points at the wrong thing
// keeps the last event from being reached.
TEST_P(HintsAlone, LeadFromTheFirstStepToTheLast) {
  TestGame game;
  Walkthrough walk(game, {.level = GetParam()});
  walk.NewGame();
  HintFollower follower(walk.player);
  const std::string last = LastEventOf(GetParam());
  while (!walk.player.IsDone(last)) follower.Step();
  // The loop stops the moment the last event is done, so the game is given time to settle before
  // its state is judged.
  walk.player.Settle();
  ExpectChapterWon(walk.player);
}

INSTANTIATE_TEST_SUITE_P(Chapters, HintsAlone, testing::Values(LevelId::kLevel, LevelId::kLevelExt),
                         [](const auto& row) { return ChapterName(row.param); });

// ---- Any order ----

int SeedCount() {
  // Read when the tests are registered, not while they run. A value of 20 gives seeds 1 to 20 for
  // both chapters.
  const char* count = std::getenv("ASHENVEIL_SEEDS");
  return count ? std::atoi(count) : kDefaultSeeds;
}

// The members are initialised in the order written: chapter and seed come first because the game
// and the walkthrough are built from them.
class AnyOrder : public testing::TestWithParam<std::tuple<LevelId, int>> {
 protected:
  AnyOrder() { walk.NewGame(); }
  // The steps are random, so a failed run prints the ones it took; together with the seed in the
  // test's name they show how it got there.
  ~AnyOrder() override {
    if (HasFailure()) std::printf("The order was:%s\n", order.c_str());
  }

  const LevelId chapter = std::get<0>(GetParam());
  const uint64_t seed = std::get<1>(GetParam());
  const std::string last = LastEventOf(chapter);
  TestGame game{AllLevels(), {.seed = seed, .developer = true, .drive = true}};
  // The habits follow from the seed. Seed 1 has neither, 2 skips videos, 3 wants tips and 6 does
  // both, so the default six seeds meet the four combinations.
  Walkthrough walk{game,
                   {.level = chapter, .skips_videos = seed % 2 == 0, .wants_tips = seed % 3 == 0}};
  Player& player = walk.player;
  Random random{seed};
  std::string order;
};

// A load replays the events in the story's order, so a step that was taken too early shows as a
// place that comes back different.
TEST_P(AnyOrder, ReachesTheEndAndComesBackTheSame) {
  constexpr double kRestartShare = 0.2;
  Wanderer wanderer(walk, seed);
  while (!player.IsDone(last)) {
    order += " " + wanderer.Step();
    // A restart is tried only from a room that belongs to the loaded level. The chapter is asked
    // about first, since the session's level matters only inside one.
    const bool can_resume = player.InChapter() && game.session().level.HasRoom(player.Room());
    if (can_resume && random.Real() < kRestartShare) walk.Restart();
  }
  player.Settle();
  ExpectChapterWon(player);
}

TEST_P(AnyOrder, HintsLeadOnFromWhereverItStrays) {
  constexpr double kHintShare = 0.4;
  // The inverted seed sends the wanderer along another path than the test above takes with the
  // same seed.
  Wanderer wanderer(walk, ~seed);
  HintFollower follower(player);
  while (!player.IsDone(last)) {
    if (random.Real() < kHintShare) {
      // Marked in the order before the step is taken, so that a step that fails is still told
      // apart from the wanderer's own.
      order += " (hint)";
      follower.Step();
    } else {
      order += " " + wanderer.Step();
    }
  }
  player.Settle();
  ExpectChapterWon(player);
}

// The end of Range is left out, hence the + 1: six seeds need Range(1, 7).
INSTANTIATE_TEST_SUITE_P(Seeds, AnyOrder,
                         testing::Combine(testing::Values(LevelId::kLevel, LevelId::kLevelExt),
                                          testing::Range(1, SeedCount() + 1)),
                         [](const auto& row) {
                           // Gives names such as main_1 and bonus_6, from which a failed seed can
                           // be read.
                           return ChapterName(std::get<0>(row.param)) + "_" +
                                  std::to_string(std::get<1>(row.param));
                         });

}  // namespace
}  // namespace ashenveil
