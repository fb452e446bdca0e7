#pragma once

// The task header, the bar and the task panel move as one shelf: whatever is up sinks out of sight
// before anything rises.

#include "engine/keys.h"
#include "game/interface/interface.h"

namespace ashenveil {

inline constexpr double MOVE_ANIM_TIME_BEG = 0.6;
inline constexpr double MOVE_ANIM_TIME_END = 1.2;
inline constexpr double MOVE_ANIM_POS_Y_TOP = 676;
inline constexpr double MOVE_ANIM_POS_Y_BOT = 854;

// In a level that has added the header before them, the bar and the panel look and act differently.
inline bool HasShelf(const Session& session) {
  return session.interface.Find(InterfaceWidget_TaskHeader) != nullptr;
}

inline Keys DipAndRiseTo(double y) {
  return {{MOVE_ANIM_TIME_BEG, Ease::kAccelerate, MOVE_ANIM_POS_Y_BOT},
          {MOVE_ANIM_TIME_END, Ease::kDecelerate, y}};
}

}  // namespace ashenveil
