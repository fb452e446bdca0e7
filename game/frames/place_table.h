#pragma once

// A chapter's table of places. Each row names a place and the class that drives it:
//
//   PlaceRow<class Park>("rm_park"),
//   PlaceRow<class ClockMg>("mg_clockmg", 1),  // the chapter's first mini-game in the replays
//
// The class lives in the place's own file, which ends with `template struct Made<Park>;`; the
// table needs no more of it than its name.

#include <memory>
#include <string>
#include <vector>

#include "game/shell/level_module.h"

namespace ashenveil {

// Made in the file of its type: see made.h.
template <class Type>
struct Made {
  static std::unique_ptr<Place> Make(Session& session, const std::string& name);
};

template <class Type>
constexpr PlaceEntry PlaceRow(const char* name, int replay = 0) {
  return {name, &Made<Type>::Make, replay};
}

// For a place that another build has: the replays' carousel shows it already.
constexpr PlaceEntry PlannedRow(const char* name, int replay = 0) {
  return {name, nullptr, replay};
}

// The scene folders that the chapter's places load, one a place that this build has:
// "assets/levels/level/rm_park". The bake makes each from the folder of the same name below game/.
std::vector<std::string> ScenesOf(const ChapterTable& chapter);

}  // namespace ashenveil
