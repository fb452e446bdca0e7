#pragma once

#include <functional>

#include "game/developer/developer_tools.h"

namespace ashenveil {

class Bot;

// Makes the play-through bot that the developer panel carries through each level, and starts
// it when its settings say so. `made` hears of every new one before it starts.
PanelBotMaker BotMaker(std::function<void(Bot&)> made = {});

}  // namespace ashenveil
