#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/rules/progress.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {

// Plays a chapter in an order of its own. It ranks all events at random, and always does the first
// that the pointer can really do, whatever the story intends. So some steps are rushed and others
// put off for as long as the game allows, which a fresh draw at every step would hardly ever do.
class Wanderer {
 public:
  // Needs a running chapter.
  Wanderer(Walkthrough& walk, uint64_t seed);

  // Does one more event, and names it. Throws PlayerIsStuck in a dead end.
  std::string Step();

 private:
  EventList Candidates() const;
  bool IsWithinGrasp(const std::string& event);
  std::optional<std::string> PlayFirstOf(const EventList& events);

  Player& player_;
  EventList ranking_;
};

}  // namespace ashenveil
