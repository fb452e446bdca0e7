#pragma once

#include <optional>
#include <string>

#include "engine/value.h"

namespace ashenveil {

class Config;

enum class BotParamKind { kNumber, kString, kBool };

// A bot setting as the configuration gives it under "bot." followed by its name: a number, a
// text or a switch; nothing when the key is absent, empty or not of the kind.
std::optional<Value> BotGetConfigParam(const Config& config, const std::string& name,
                                       BotParamKind kind = BotParamKind::kNumber);

// How the bot plays, read once per level from the configuration ("bot.step_wait", ...).
struct BotSettings {
  bool NO_HINT_SKIP = true;
  double BOT_STEP_WAIT = 2.0;
  int BOT_CLICKS_BEFORE_FAKE = 4;
  int BOT_CLICKS_BEFORE_STOP = 6;
  int BOT_GAME_LOCK_CHECK_MAX = 100;
  int BOT_GAME_PRG_REPIATS_COUNT = 50;
  int BOT_USE_PLACE_CLICKS = 1;
  bool BOT_ALLOW_SKIP = false;
  int BOT_SCREENSHOT_STEPS_WAIT = 1;
  bool BOT_HINT_ON_STEP = false;
  double BOT_HINT_SCREENSHOT_TIME = 0.75;
  int BOT_ALL_OBJS_TOUCH = 1;
  double BOT_SPEED = 5;
  int BOT_START = 0;

  static BotSettings Read(const Config& config);
};

}  // namespace ashenveil
