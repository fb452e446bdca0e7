#pragma once

#include <memory>

#include "game/frames/puzzle.h"

namespace ashenveil {

// The carved stones on the shield: the view of a ReliefBoard.
std::unique_ptr<Puzzle> MakeBasRelief(Session& session);

}  // namespace ashenveil
