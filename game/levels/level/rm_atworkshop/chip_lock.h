#pragma once

#include <memory>

#include "game/frames/puzzle.h"

namespace ashenveil {

// The lock of the workshop door: the view of a ChipBoard.
std::unique_ptr<Puzzle> MakeChipLock(Session& session);

}  // namespace ashenveil
