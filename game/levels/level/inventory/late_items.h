#pragma once

// The items that open, from the museum to the Breakage. Each has a folder of its own.

#include "game/frames/complex_item.h"

namespace ashenveil {

void DescribeBrokenPruner(ComplexItem& pruner);
void DescribeBrokenBells(ComplexItem& yoke);
void DescribeTristanBox(ComplexItem& box);
void DescribeHandy(ComplexItem& handbag);
void DescribeBranches(ComplexItem& twigs);
void DescribeBrokenSlingshot(ComplexItem& fork);
void DescribeSac(ComplexItem& sack);
void DescribeWallet(ComplexItem& wallet);
void DescribeGordonNotes(ComplexItem& notebook);
void DescribeCord(ComplexItem& rope);
void DescribeBrokenCrossbow(ComplexItem& stock);
void DescribeBrokenShacksaw(ComplexItem& saw);

}  // namespace ashenveil
