/*
 * Lists the scene folders of a chapter's places, leaving out rows without a maker, such as
 * PlannedRow's.
 */
#include "game/frames/place_table.h"

namespace ashenveil {

std::vector<std::string> ScenesOf(const ChapterTable& chapter) {
  std::vector<std::string> scenes;
  for (const PlaceEntry& place : chapter.places) {
    if (place.make) scenes.push_back(std::string(chapter.record->folder) + "/" + place.name);
  }
  return scenes;
}

}  // namespace ashenveil
