/*
 * Turns the configuration's "bot." keys into typed settings. Each value is first brought to text
 * and then read as the kind asked for, so a setting behaves alike whether it came as JSON or as
 * text. What is absent, empty or unreadable gives nothing, and BotSettings::Read then keeps the
 * default.
 */
#include "game/developer/bot/bot_settings.h"

#include <cmath>
#include <cstdlib>

#include "engine/config.h"

namespace ashenveil {
namespace {

// A setting may come as JSON from the command line or as text; both are read as the text.
std::string TextOf(const Value& value) {
  // A value that is neither text, switch nor number becomes empty text, which the lookup treats
  // like an absent key.
  if (value.IsString()) return value.AsString();
  if (value.IsBool()) return value.AsBool() ? "true" : "false";
  if (value.IsNumber()) return value.Dump();
  return "";
}

// The whole text must be the number.
std::optional<double> ReadNumber(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // Rejects trailing characters, as in "12px", and results that are not finite, as from "1e999".
  // Empty text would pass as 0, so the caller filters it out beforehand.
  if (end != text.c_str() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

double NumberOr(const Config& config, const char* name, double fallback) {
  const auto value = BotGetConfigParam(config, name);
  return value ? value->AsNumber(fallback) : fallback;
}

int WholeOr(const Config& config, const char* name, int fallback) {
  // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3.
  return static_cast<int>(std::lround(NumberOr(config, name, fallback)));
}

// Any text but "true" is off; only an absent key keeps the default.
bool SwitchOr(const Config& config, const char* name, bool fallback) {
  const auto value = BotGetConfigParam(config, name, BotParamKind::kBool);
  return value ? value->AsBool() : fallback;
}

}  // namespace

std::optional<Value> BotGetConfigParam(const Config& config, const std::string& name,
                                       BotParamKind kind) {
  const std::string text = TextOf(config["bot." + name]);
  // Empty text counts as no setting for every kind, so an empty switch keeps its default instead
  // of turning off.
  if (text.empty()) return std::nullopt;
  switch (kind) {
    case BotParamKind::kNumber: {
      const auto number = ReadNumber(text);
      if (!number) return std::nullopt;
      return Value(*number);
    }
    case BotParamKind::kString: return Value(text);
    case BotParamKind::kBool: return Value(text == "true");
  }
  return std::nullopt;
}

// Each field is passed as its own fallback, so the initialisers in the struct are the one place
// where defaults are written.
BotSettings BotSettings::Read(const Config& config) {
  BotSettings read;
  read.NO_HINT_SKIP = SwitchOr(config, "no_hint_skip", read.NO_HINT_SKIP);
  read.BOT_STEP_WAIT = NumberOr(config, "step_wait", read.BOT_STEP_WAIT);
  read.BOT_CLICKS_BEFORE_FAKE = WholeOr(config, "clicks_before_fake", read.BOT_CLICKS_BEFORE_FAKE);
  read.BOT_CLICKS_BEFORE_STOP = WholeOr(config, "clicks_before_stop", read.BOT_CLICKS_BEFORE_STOP);
  read.BOT_GAME_LOCK_CHECK_MAX =
      WholeOr(config, "game_lock_check_max", read.BOT_GAME_LOCK_CHECK_MAX);
  read.BOT_GAME_PRG_REPIATS_COUNT =
      WholeOr(config, "game_prg_repiats_count", read.BOT_GAME_PRG_REPIATS_COUNT);
  read.BOT_USE_PLACE_CLICKS = WholeOr(config, "use_place_clicks", read.BOT_USE_PLACE_CLICKS);
  read.BOT_ALLOW_SKIP = SwitchOr(config, "allow_skip", read.BOT_ALLOW_SKIP);
  read.BOT_SCREENSHOT_STEPS_WAIT =
      WholeOr(config, "screenshot_steps_wait", read.BOT_SCREENSHOT_STEPS_WAIT);
  read.BOT_HINT_ON_STEP = SwitchOr(config, "hint_on_step", read.BOT_HINT_ON_STEP);
  read.BOT_HINT_SCREENSHOT_TIME =
      NumberOr(config, "hint_screenshot_time", read.BOT_HINT_SCREENSHOT_TIME);
  read.BOT_ALL_OBJS_TOUCH = WholeOr(config, "all_objs_touch", read.BOT_ALL_OBJS_TOUCH);
  read.BOT_SPEED = NumberOr(config, "speed", read.BOT_SPEED);
  read.BOT_START = WholeOr(config, "start", read.BOT_START);
  return read;
}

}  // namespace ashenveil
