#pragma once

#include "game/frames/complex_item.h"

namespace ashenveil {

// The oilcloth parcel from the marsh: untied with a click, it holds a chisel.
void DescribePackageExt(ComplexItem& parcel);

}  // namespace ashenveil
