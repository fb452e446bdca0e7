#pragma once

// How well a hidden-object scene hides what it lists: for every listed thing, how many other things
// lie over its box and how much of it something is drawn over; and which props several scenes
// share.

#include <string>
#include <vector>

#include "tools/bake/bakery.h"

namespace ashenveil::bake {

// Drawn over by at least this part of its ink, a listed thing counts as partly covered; by more
// than the most, it is buried and unfair.
inline constexpr double kLeastCover = 0.08;
inline constexpr double kMostCover = 0.8;
inline constexpr int kLeastNeighbours = 2;  // that most listed things must touch
inline constexpr int kMostScenesPerProp = 2;
inline constexpr double kLargestThing = 240;  // units each way; larger is furniture or scenery

struct ListedThing {
  std::string name;
  Rect box;            // of its ink, in field units
  int neighbours = 0;  // other things whose ink lies within its box
  double covered = 0;  // the part of its ink that something later is drawn over
  bool waits = false;  // hidden or out of reach at first, until a cover or a clue lets it be found

  bool Buried() const { return covered > kMostCover && !waits; }
};

struct SceneCrowding {
  std::string scene;
  int things = 0;  // loose things, the listed ones among them
  std::vector<ListedThing> listed;
  std::vector<std::string> props;  // what it is dressed with, each once, the listed things aside
  std::vector<std::string> listed_props;  // what the finds are, with their covers and silhouettes

  int Crowded() const;  // listed things with enough neighbours
  int Covered() const;  // partly covered, but not so much that it cannot be seen
  int Buried() const;   // covered all but wholly, and yet clickable from the start
  // Most listed things are crowded and a third are partly covered; none is buried.
  bool Hides() const;
};

// A prop that more scenes show than allowed. Listed things keep their look, so a prop that only
// listed things are made of is noted but fails no scene; as soon as one scene dresses itself with
// it, every scene that shows it fails.
struct SharedProp {
  std::string prop;
  std::vector<std::string> scenes;
  bool only_listed = false;
};

struct Crowding {
  std::vector<SceneCrowding> scenes;
  std::vector<SharedProp> shared;  // by more scenes than allowed

  const SceneCrowding* Find(const std::string& scene) const;
  // Whether the scene hides and has no prop that too many scenes share.
  bool Passes(const std::string& scene) const;
};

// Every scene whose name begins with "ho_". Listed things are its objects "spr_<scene>_<key>",
// where the key is a letter three times ("spr_bearho_ccc"), each shown as if found in its place.
Crowding MeasureScenes(Bakery& bakery, int threads, Problems& problems);

// A table for people, one scene a paragraph.
std::string Report(const Crowding& crowding);

}  // namespace ashenveil::bake
