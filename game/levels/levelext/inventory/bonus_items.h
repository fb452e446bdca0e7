#pragma once

// The bonus chapter's items that open, in the order of the story. Each has a folder of its own.

#include "game/frames/complex_item.h"

namespace ashenveil {

void DescribeValiseExt(ComplexItem& valise);
void DescribeBooksExt(ComplexItem& books);
void DescribeDullSawExt(ComplexItem& saw);

}  // namespace ashenveil
