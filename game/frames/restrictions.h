#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/rules/progress.h"

namespace ashenveil {

// What the story can keep from the player beyond the objects of one place.
enum class Restriction {
  kMap,  // the map button carries its padlock and takes no press
};

// The restrictions that hold for a stretch of the story. A place declares the stretch as it is
// described; whether a restriction holds is worked out from the done events alone, again after
// every load, every entry and every event that is marked done, so no hook has to remember it and a
// quit in the middle of the stretch cannot undo it. A place may also hold one for a moment of its
// own play, which the story's hold outlasts. See docs/places.md.
class Restrictions : public Service {
 public:
  using Service::Service;

  // Holds while the story is within the span.
  void During(Restriction restriction, StorySpan span);
  // Holds, whatever the story says, until the same holder lets go.
  void Hold(Restriction restriction, const std::string& holder, bool held);

  bool Holds(Restriction restriction) const;
  // Puts the game in step with what holds now.
  void Refresh();

 private:
  void Apply(Restriction restriction, bool held);

  std::multimap<Restriction, StorySpan> spans_;
  std::map<Restriction, std::set<std::string>> holders_;
  std::map<Restriction, bool> applied_;  // what the game shows; it starts with none
};

}  // namespace ashenveil
