#pragma once

#include "game/frames/complex_item.h"

namespace ashenveil {

// The trapper's bag from the forest: two pockets, each shut by an amulet's lock.
void DescribeBagExt(ComplexItem& bag);

}  // namespace ashenveil
