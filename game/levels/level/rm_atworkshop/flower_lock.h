#pragma once

#include <memory>

#include "game/frames/puzzle.h"

namespace ashenveil {

// The lock of the garden door: the view of a FlowerBoard.
std::unique_ptr<Puzzle> MakeFlowerLock(Session& session);

}  // namespace ashenveil
