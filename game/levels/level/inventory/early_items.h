#pragma once

// The items that open, from the town square to Tristan's workshop. Each has a folder of its own.

#include "game/frames/complex_item.h"

namespace ashenveil {

void DescribeBrokenRam(ComplexItem& jack);
void DescribeOilClosed(ComplexItem& bottle);

}  // namespace ashenveil
