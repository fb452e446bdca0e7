/*
 * Checks how the bot's settings are read from the configuration. With builds a Config that holds a
 * single key, and BotSettings::Read turns it into typed fields; whatever is absent keeps its
 * default. Values may come as JSON or as text, because an override that is not JSON arrives as a
 * text.
 */
#include "game/developer/bot/bot_settings.h"

#include <gmock/gmock.h>

#include "engine/config.h"

namespace ashenveil {
namespace {

// Adds the "bot." prefix, so tests name keys without it, just as BotGetConfigParam expects them.
Config With(const std::string& key, Value value) {
  Config config;
  config.Set("bot." + key, std::move(value));
  return config;
}

TEST(BotSettings, WithoutKeysPlayAtTheirDefaults) {
  const BotSettings read = BotSettings::Read(Config{});
  EXPECT_TRUE(read.NO_HINT_SKIP);
  EXPECT_EQ(read.BOT_STEP_WAIT, 2.0);
  EXPECT_EQ(read.BOT_SPEED, 5);
  EXPECT_EQ(read.BOT_START, 0);
  EXPECT_EQ(read.BOT_SCREENSHOT_STEPS_WAIT, 1);
  EXPECT_FALSE(read.BOT_ALLOW_SKIP);
}

TEST(BotSettings, ReadTheirKeysAsTextOrJson) {
  EXPECT_EQ(BotSettings::Read(With("step_wait", "0.5")).BOT_STEP_WAIT, 0.5);
  EXPECT_EQ(BotSettings::Read(With("step_wait", 0.5)).BOT_STEP_WAIT, 0.5);
  // A number that is no number keeps the default; 0 is a number.
  EXPECT_EQ(BotSettings::Read(With("step_wait", "soon")).BOT_STEP_WAIT, 2.0);
  EXPECT_EQ(BotSettings::Read(With("hint_screenshot_time", 0)).BOT_HINT_SCREENSHOT_TIME, 0);
  // Zero and negative numbers are kept as given and not replaced by the default.
  EXPECT_EQ(BotSettings::Read(With("hint_screenshot_time", "-1")).BOT_HINT_SCREENSHOT_TIME, -1);
  EXPECT_EQ(BotSettings::Read(With("start", 4)).BOT_START, 4);
  // A switch is on only for "true".
  EXPECT_FALSE(BotSettings::Read(With("no_hint_skip", "false")).NO_HINT_SKIP);
  // The default is true, yet "yes" gives false: a switch that is present but not understood turns
  // off, whereas a number like that falls back to its default.
  EXPECT_FALSE(BotSettings::Read(With("no_hint_skip", "yes")).NO_HINT_SKIP);
  EXPECT_TRUE(BotSettings::Read(With("allow_skip", true)).BOT_ALLOW_SKIP);
  EXPECT_TRUE(BotSettings::Read(With("allow_skip", "true")).BOT_ALLOW_SKIP);
}

TEST(BotSettings, ClickerTextsAreKeptAsTheyStand) {
  const Config config = With("clicker.get_carrot", "somebody else");
  EXPECT_EQ(BotGetConfigParam(config, "clicker.get_carrot", BotParamKind::kString),
            Value("somebody else"));
  // A missing key gives no value at all, which a caller can tell from an empty text.
  EXPECT_EQ(BotGetConfigParam(config, "clicker.get_coin", BotParamKind::kString), std::nullopt);
}

}  // namespace
}  // namespace ashenveil
