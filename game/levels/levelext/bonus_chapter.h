#pragma once

#include "game/shell/level_module.h"

namespace ashenveil {

// The bonus chapter: the marsh, the village and the witch's house, after the main chapter is won.
const ChapterTable& BonusChapterTable();

}  // namespace ashenveil
