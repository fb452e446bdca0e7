#pragma once

#include <memory>

#include "game/frames/puzzle.h"

namespace ashenveil {

// The knots on the wagon's door: the view of a KnotBoard.
std::unique_ptr<Puzzle> MakeKnotPuzzle(Session& session);
// The six discs of the wicket's lock: the view of a DiscBoard.
std::unique_ptr<Puzzle> MakeDiscPuzzle(Session& session);

}  // namespace ashenveil
