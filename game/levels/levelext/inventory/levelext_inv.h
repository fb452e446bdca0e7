#pragma once

#include "game/frames/complex_item.h"

namespace ashenveil {

// The bonus chapter's items: the six-piece picture, one near miss, and those that open.
class LevelExtInv : public ChapterInventory {
 public:
  using ChapterInventory::ChapterInventory;

 private:
  void Describe() override;
};

}  // namespace ashenveil
