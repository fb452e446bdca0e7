#pragma once

// The scenes and mini-games that can be played again from the extras, drawn from the chapters'
// tables: those of the first chapter first, each chapter's in the order of their numbers.

#include <string_view>
#include <vector>

#include "game/shell/level_module.h"

namespace ashenveil {

struct Replayed {
  const ChapterTable* chapter;  // whose folder holds its scene
  const PlaceEntry* place;      // under its own name; it is replayed as ReplayNameOf(name)
};

// Of one kind: "mg_" or "ho_". With those that this build does not have yet. They point into the
// catalog.
std::vector<Replayed> ReplaysOf(const LevelCatalog& catalog, std::string_view kind);

}  // namespace ashenveil
