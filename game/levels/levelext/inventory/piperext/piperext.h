#pragma once

#include "game/frames/complex_item.h"

namespace ashenveil {

// The piper toy from the village shop: its hand lifts, and then lets go of the brass tube.
void DescribePiperExt(ComplexItem& piper);

}  // namespace ashenveil
