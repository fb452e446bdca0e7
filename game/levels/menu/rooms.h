#pragma once

#include "game/shell/level_module.h"

namespace ashenveil {

// Each is defined in its room's folder.
RoomEntry IntroRoom();
RoomEntry MainMenuRoom();
RoomEntry MoreGamesRoom();
RoomEntry CreditsRoom();
RoomEntry RateRoom();
RoomEntry ExtrasRoom();
RoomEntry AchievementsRoom();
RoomEntry CollectiblesRoom();

}  // namespace ashenveil
