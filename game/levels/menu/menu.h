#pragma once

#include <span>
#include <vector>

#include "game/shell/level_module.h"

namespace ashenveil {

// The level that the game starts in, and returns to between chapters.
class Menu : public LevelModule {
 public:
  using LevelModule::LevelModule;
  void Start(const StartParam& param) override;

  // The rooms that a chapter may show as well.
  static std::vector<RoomEntry> GuestRooms();
  // The half-size videos of its rooms, guests or not.
  static std::span<const HalfSizeVideo> Videos();
};

}  // namespace ashenveil
