#pragma once

#include "game/frames/chapter.h"
#include "game/levels/levelext/inventory/levelext_inv.h"

namespace ashenveil {

// The bonus chapter, a month after the main one: the cure for Eric, from the mill to the marsh.
class BonusChapter : public Chapter {
 public:
  explicit BonusChapter(Session& owner) : Chapter(owner, LevelId::kLevelExt) {}

  // Its places and its lists; see bonus_chapter_table.cpp.
  static const ChapterTable& Table();

  void Start(const StartParam& param) override;

 private:
  LevelExtInv levelext_inv_{session, "levelext_inv"};
};

}  // namespace ashenveil
