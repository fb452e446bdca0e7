/*
 * Replaces the bot at each level reset and passes it the key presses meant for it.
 */
#include "game/developer/bot/bot_seam.h"

#include "engine/engine.h"
#include "game/developer/bot/bot.h"
#include "game/shell/game.h"

namespace ashenveil {
namespace {

constexpr int kKeyBot = 66;  // B

}  // namespace

BotHost::BotHost(Game& game) : game_(game) {}

// Defined here because destroying the owned bot needs its full type, which the header only
// declares.
BotHost::~BotHost() = default;

// The old subscription goes first, since its handler uses the bot being replaced.
void BotHost::CheaterReset() {
  key_.reset();
  bot_ = std::make_unique<Bot>(game_.session());
  Engine& engine = game_.session().engine;
  key_ = engine.bus.Subscribe(Event_Level_CheatKeyPressed, [this](const Value& press) {
    if (press["key"].AsInt() == kKeyBot && bot_) bot_->KeyToggle();
  });
  bot_->BotInit();
}

}  // namespace ashenveil
