#pragma once

// The bonus chapter's items that open, in the order of the story. Each has a folder of its own.

#include "game/frames/complex_item.h"

namespace ashenveil {

void DescribeValiseExt(ComplexItem& valise);
void DescribeBooksExt(ComplexItem& books);
void DescribeDullSawExt(ComplexItem& saw);
// The trapper's bag from the forest: two pockets, each shut by an amulet's lock.
void DescribeBagExt(ComplexItem& bag);
// The oilcloth parcel from the marsh: untied with a click, it holds a chisel.
void DescribePackageExt(ComplexItem& parcel);
// The piper toy from the village shop: its hand lifts, and then lets go of the brass tube.
void DescribePiperExt(ComplexItem& piper);
// The sealed can from the village shop's puzzle box: opened with the corkscrew, it holds a
// mushroom for the witch's cure.
void DescribeCanExt(ComplexItem& can);
// Mother Sedge's recipe: the sac goes on it first, then the three things the cure needs, which
// are gathered up into one bundle.
void DescribeRecipeExt(ComplexItem& recipe);

}  // namespace ashenveil
