#pragma once

#include "game/frames/complex_item.h"

namespace ashenveil {

// The main chapter's items: those found in parts, near misses, and those that open.
class LevelInv : public ChapterInventory {
 public:
  using ChapterInventory::ChapterInventory;

 private:
  void Describe() override;
};

}  // namespace ashenveil
