/*
 * Wraps the building of a bot in a factory: construct it, let the hook adjust it, and only then
 * start it.
 */
#include "game/developer/bot/bot_maker.h"

#include "game/developer/bot/bot.h"
#include "game/developer/panel/cheater.h"

namespace ashenveil {

PanelBotMaker BotMaker(std::function<void(Bot&)> made) {
  return [made](Cheater& panel) -> std::unique_ptr<PanelBot> {
    auto bot = std::make_unique<Bot>(panel.session);
    if (made) made(*bot);
    bot->BotInit();
    return bot;
  };
}

}  // namespace ashenveil
