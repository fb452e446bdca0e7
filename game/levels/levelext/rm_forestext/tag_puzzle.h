#pragma once

#include <memory>

#include "game/frames/puzzle.h"

namespace ashenveil {

// The paper tags on the bottles in the pine's hollow: the view of a TagBoard.
std::unique_ptr<Puzzle> MakeTagPuzzle(Session& session);

}  // namespace ashenveil
