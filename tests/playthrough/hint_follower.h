#pragma once

#include <string>
#include <vector>

#include "tests/playthrough/player.h"

namespace ashenveil {

// Knows nothing of the story: it presses the hint button and does what the sparkles show, and
// presses the skip button wherever that takes the hint's place.
class HintFollower {
 public:
  explicit HintFollower(Player& player) : player_(player) {}

  // Follows hints until one more event is done. Throws PlayerIsStuck when they lead nowhere.
  void Step();

 private:
  using Targets = std::vector<std::string>;

  void FollowOne();
  Targets AskForHint();
  void FollowInScene(const Targets& targets);
  void FollowInLocation(Targets targets);
  bool PlayBoardBehind(const Targets& targets);
  void Press(const std::string& target);
  int CountDoneEvents() const;

  Player& player_;
  std::string last_hint_;  // for the complaint
};

}  // namespace ashenveil
