#pragma once

#include "game/frames/complex_item.h"

namespace ashenveil {

// The sealed can from the village shop's puzzle box: opened with the corkscrew, it holds a
// mushroom for the witch's cure.
void DescribeCanExt(ComplexItem& can);

}  // namespace ashenveil
