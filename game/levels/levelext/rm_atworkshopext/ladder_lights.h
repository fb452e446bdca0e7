#pragma once

#include <memory>

#include "game/frames/effects.h"
#include "game/frames/puzzle.h"

namespace ashenveil {

// The lamps on the loft hatch above the yard's ladder: the view of a LadderBoard.
std::unique_ptr<Puzzle> MakeLadderLights(Session& session);

// Every lamp burning, as the hatch stands once it is open.
Effect LadderLightsWon();

}  // namespace ashenveil
