#pragma once

#include "game/frames/complex_item.h"

namespace ashenveil {

// Mother Sedge's recipe: the sac goes on it first, then the three things the cure needs, which
// are gathered up into one bundle.
void DescribeRecipeExt(ComplexItem& recipe);

}  // namespace ashenveil
