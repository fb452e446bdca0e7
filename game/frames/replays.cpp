/*
 * Gathers a catalog's replayable places of one kind, chapter by chapter; a replay number of 0
 * keeps a place out.
 */
#include "game/frames/replays.h"

#include <algorithm>

namespace ashenveil {

std::vector<Replayed> ReplaysOf(const LevelCatalog& catalog, std::string_view kind) {
  std::vector<Replayed> replays;
  for (const ChapterTable& chapter : catalog.chapters) {
    const auto first = replays.size();
    for (const PlaceEntry& place : chapter.places) {
      if (place.replay > 0 && std::string_view(place.name).starts_with(kind)) {
        replays.push_back({&chapter, &place});
      }
    }
    // Sorting starts at this chapter's first entry, so chapters never mix, and equal numbers keep
    // their table order.
    std::stable_sort(
        replays.begin() + first, replays.end(),
        [](const Replayed& a, const Replayed& b) { return a.place->replay < b.place->replay; });
  }
  return replays;
}

}  // namespace ashenveil
