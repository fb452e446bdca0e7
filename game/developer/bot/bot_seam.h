#pragma once

#include <memory>

#include "engine/bus.h"
#include "game/shell/developer_panel.h"

namespace ashenveil {

class Bot;
class Game;

// Gives every level of a developer build its bot, and its key (B). The developer panel takes
// this over once it carries the bot itself.
class BotHost : public DeveloperWatch {
 public:
  explicit BotHost(Game& game);
  ~BotHost() override;

  void CheaterReset() override;
  Bot* bot() const { return bot_.get(); }

 private:
  Game& game_;
  std::unique_ptr<Bot> bot_;
  Subscription key_;
};

}  // namespace ashenveil
