#include "game/developer/bot/bot.h"

#include "game/developer/bot/bot_maker.h"
#include "game/rules/locks.h"
#include "game/rules/progress.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {

// Reaches the bot's own attempts, which only its step loop calls.
struct BotInspector {
  static bool Click(Bot& bot, const std::string& name) { return bot.BotTryObjClick(name); }
  static bool Stuck(Bot& bot, const std::string& event) {
    return bot.BotIsStepChainLocked(event).stuck;
  }
};

namespace {

// Quicker steps and no screenshots, unless a test says otherwise.
Options BotOptions(const std::vector<Value::Entry>& own) {
  std::vector<Value::Entry> config = {{"bot.step_wait", 0.5}, {"bot.screenshot_steps_wait", 0}};
  config.insert(config.end(), own.begin(), own.end());
  return {.config = std::move(config), .developer = true, .drive = true};
}

// The bot draws its map from the order in which the story opens the places.
void OpenedInTurn(Session& session) {
  std::vector<std::string>& events = session.level.progress_names;
  events.insert(events.begin(), {"opn_yard", "opn_shed"});
}

class BotPlay : public testing::Test {
 protected:
  void Launch(std::vector<Value::Entry> config = {}) {
    game = std::make_unique<TestGame>(TestLevels(OpenedInTurn), BotOptions(std::move(config)));
    // From the next level on; the menu's own bot is already there.
    game->app().developer_tools()->bot_maker = BotMaker([this](Bot& made) { bot_ = &made; });
  }
  Bot& bot() { return *bot_; }
  bool Done(const std::string& event) { return game->session().progress.IsEventDone(event); }

  std::unique_ptr<TestGame> game;
  Bot* bot_ = nullptr;  // of the level that runs
};

TEST_F(BotPlay, PlaysAChapterByClicksAndDropsAndStopsWhenNothingIsLeft) {
  Launch();
  game->Run("jump level get_coin\n call cheater.BotStart()");
  EXPECT_TRUE(bot().running());
  EXPECT_EQ(game->engine().speed, 5);
  game->Run("wait 60");
  EXPECT_TRUE(Done("get_coin"));
  EXPECT_TRUE(Done("get_key"));
  EXPECT_TRUE(Done("use_key"));
  EXPECT_TRUE(
      game->Traced("BotLog: прогресс для следующего шага не найден, последний удачный шаг "
                   "выполнен для прогресса 'use_key'"));
  EXPECT_FALSE(bot().running());
  EXPECT_EQ(game->engine().speed, 1);
}

TEST_F(BotPlay, HasNothingToDoInTheMenu) {
  Launch();
  game->Run("settle\n key 66\n wait 3");
  EXPECT_FALSE(game->Traced("BotStart"));
}

TEST_F(BotPlay, KeyBStartsAndStopsItOnceTheStepThatIsDueHasRun) {
  Launch();
  game->Run("jump level get_coin\n key 66");
  EXPECT_TRUE(bot().running());
  game->Run("key 66");
  EXPECT_FALSE(bot().running());
  EXPECT_TRUE(game->Traced("BotLog: BotStop"));
  game->Run("key 66");  // the step that was due still has to find it stopped
  EXPECT_FALSE(bot().running());
  game->Run("wait 1\n key 66");
  EXPECT_TRUE(bot().running());
}

TEST_F(BotPlay, StopsWhenTheGameStaysLocked) {
  Launch({{"bot.game_lock_check_max", 3}});
  game->Run("jump level get_coin");
  game->Do([&] { game->session().locks.Lock(true); });
  game->Run("call cheater.BotStart()\n wait 5");
  EXPECT_TRUE(game->Traced("BotLog: BotStep: Игра заблокированна (BOT_GAME_LOCK_CHECK_MAX)"));
  EXPECT_FALSE(bot().running());
  EXPECT_FALSE(Done("get_coin"));
}

TEST_F(BotPlay, LeavesAnEventThatSomebodyElsePlaysAndMarksItDoneWhenAllowed) {
  Launch({{"bot.clicker.get_coin", "by hand"},
          {"bot.allow_skip", true},
          {"bot.game_prg_repiats_count", 3},
          {"bot.all_objs_touch", 0}});
  game->Run("jump level get_coin\n call cheater.BotStart()\n wait 1");
  EXPECT_TRUE(game->Traced("BotLog: ExecuteActionHandler from config >> get_coin"));
  EXPECT_TRUE(game->Traced("BotLog: by hand"));
  EXPECT_FALSE(Done("get_coin"));
  game->Run("wait 30");
  EXPECT_TRUE(game->Traced("BotLog: BotStepSkip: програмное выполнение прогресса get_coin"));
  EXPECT_TRUE(Done("get_coin"));
  EXPECT_TRUE(Done("use_key"));  // and it went on
}

TEST_F(BotPlay, IsStuckOnAnEventOnlyAfterMoreStepsOnItThanItsLimit) {
  Launch({{"bot.game_prg_repiats_count", 3}});
  game->Run("jump level get_coin");
  // Four steps in a row on one event are one too many, once there is a step before them.
  std::vector<bool> stuck;
  for (int step = 0; step < 5; ++step) stuck.push_back(BotInspector::Stuck(bot(), "get_key"));
  for (int step = 0; step < 4; ++step) stuck.push_back(BotInspector::Stuck(bot(), "get_coin"));
  EXPECT_EQ(stuck,
            std::vector<bool>({false, false, false, false, true, false, false, false, true}));
}

TEST_F(BotPlay, ClicksAThingThatDoesNotReactHarderAndThenNoMore) {
  Launch();
  game->Run("jump level get_coin");
  Session& session = game->session();
  int target = 0;
  int cover = 0;
  AddBlock(session, "spr_yard_target", "rm_yard", {-50, -50, 100, 100})
      .SetPos({300, 300})
      .OnDown([&] { ++target; });
  // Over its middle: the search must find the edge, and touch the cover with none of its probes.
  AddBlock(session, "spr_yard_cover", "rm_yard", {-20, -20, 40, 40}).SetPos({300, 300}).OnDown([&] {
    ++cover;
  });

  std::vector<bool> clicked;
  for (int attempt = 0; attempt < 7; ++attempt) {
    game->Do([&] { clicked.push_back(BotInspector::Click(bot(), "spr_yard_target")); });
    game->Run("wait 0.1");
  }
  EXPECT_EQ(clicked, std::vector<bool>({true, true, true, true, true, true, false}));
  // Four plain clicks, the fifth's own and the point that its search found, and the handler.
  EXPECT_EQ(target, 7);
  EXPECT_EQ(cover, 0);
  EXPECT_TRUE(game->Traced("BOT: Clickable point finded"));
  game->Run("click spr_yard_cover");  // its handlers are its own again
  EXPECT_EQ(cover, 1);
}

TEST_F(BotPlay, AsksForAScreenshotEveryThirdStepAtAPlaceAndWhenItStops) {
  Launch({{"bot.screenshot_steps_wait", 3}, {"bot.clicker.get_coin", "by hand"}});
  game->Run("jump level get_coin");
  int screenshots = 0;
  const Subscription heard = game->engine().bus.Subscribe("Event_Level_CheaterSaveScreenshot",
                                                          [&](const Value&) { ++screenshots; });
  game->Run("call cheater.BotStart()\n wait 4.4");  // nine steps, all at the coin's place
  EXPECT_EQ(screenshots, 3);
  game->Run("key 66");
  EXPECT_EQ(screenshots, 4);
}

TEST_F(BotPlay, PressesTheHintOncePerPlaceAndEvent) {
  Launch({{"bot.hint_on_step", true},
          {"bot.hint_screenshot_time", 0},
          {"bot.clicker.get_coin", "by hand"}});
  game->Run("jump level get_coin");
  int hints = 0;
  int screenshots = 0;
  const Subscription hint_heard =
      game->engine().bus.Subscribe("Event_ButtonHint_Click", [&](const Value&) { ++hints; });
  const Subscription shot_heard = game->engine().bus.Subscribe(
      "Event_Level_CheaterSaveScreenshot", [&](const Value&) { ++screenshots; });
  game->Run("call cheater.BotStart()\n wait 3");
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(screenshots, 1);  // at once, with the hint
}

TEST_F(BotPlay, PlaysByItselfFromTheMenuAndQuitsWhenItStops) {
  Launch({{"bot.start", 1}});
  game->Do([&] { game->game().AddProfile("PLAYER"); });  // before its first look, at 0.5 s
  // The key, the chapter from its start, and half a second later the first step; here the bot
  // soon stops, since nothing in this chapter opens its places.
  game->Try("wait 120");
  EXPECT_TRUE(game->Traced("BotStart; true; rm_yard;"));
  // It stands in the yard already: one step of grace for the entry, and then it gives up.
  EXPECT_TRUE(game->Traced("BotLog: BotStep: не удается пройти в rm_yard (opn_yard)"));
  EXPECT_TRUE(game->Traced("BotLog: BotStop"));
  EXPECT_TRUE(game->engine().closing());
  EXPECT_EQ(game->game().level(), LevelId::kLevel);
}

TEST_F(BotPlay, WithoutAProfileQuitsAtOnceInsteadOfGoingRound) {
  Launch({{"bot.start", 1}});
  game->Try("settle\n wait 3");
  EXPECT_TRUE(game->Traced("BotLog: BotForceStart: there is no profile to play with"));
  EXPECT_FALSE(game->Traced("BotStart"));
  EXPECT_TRUE(game->engine().closing());
}

}  // namespace
}  // namespace ashenveil
