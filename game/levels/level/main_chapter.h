#pragma once

#include "game/frames/chapter.h"
#include "game/levels/level/inventory/level_inv.h"
#include "game/levels/level/tutorial/tutorial.h"

namespace ashenveil {

// The main chapter: from the town square to the Breakage.
class MainChapter : public Chapter {
 public:
  explicit MainChapter(Session& owner) : Chapter(owner, LevelId::kLevel) {}

  // Its places and its lists; see main_chapter_table.cpp.
  static const ChapterTable& Table();

  void Start(const StartParam& param) override;
  void OfferTutorial(const std::string& step) override { tutorial_.first(step); }

  // Widgets that this story does without; see docs/optional-widgets.md.
  void CubeAdd();
  void SimonAdd();

 private:
  void FillTables();

  LevelInv level_inv_{session, "level_inv"};
  MainTutorial tutorial_{session};
};

}  // namespace ashenveil
