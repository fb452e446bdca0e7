#pragma once

// The items that open, from the town square to Tristan's workshop. Each has a folder of its own.

#include "game/frames/complex_item.h"

namespace ashenveil {

void DescribeBrokenRam(ComplexItem& jack);
void DescribeEricMedalion(ComplexItem& medallion);
void DescribeEricBag(ComplexItem& satchel);
void DescribeSuitcase(ComplexItem& suitcase);
void DescribeBrokenParrot(ComplexItem& parrot);
void DescribeCollapsedPaper(ComplexItem& bundle);
void DescribeDove(ComplexItem& dove);
void DescribeOilClosed(ComplexItem& bottle);
void DescribePackage(ComplexItem& parcel);
void DescribeBag(ComplexItem& pouch);
void DescribeClosedBottle(ComplexItem& bottle);
void DescribeTristanCase(ComplexItem& tool_case);

}  // namespace ashenveil
