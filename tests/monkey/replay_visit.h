#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/monkey/monkey.h"

namespace ashenveil {

// One visit of the monkey to one replay, chosen by its number among all of them, with the story of
// both chapters won. The monkey is let loose several times in it; each time the game must come to
// rest. Whether the monkey has left it, won it or quit, the player goes back to it (resuming it
// where it can), and in the end must win it and land in the extras. The chapters' records and the
// achievements must be as they were.
class ReplayVisit {
 public:
  // With `wraps`, numbers past the last replay begin again at the first.
  ReplayVisit(int number, bool wraps);

  // Gives all that went wrong.
  std::vector<std::string> Go();
  void Narrate();

  const Monkey& monkey() const { return monkey_; }
  const std::string& start() const { return room_; }  // empty past the last replay
  TestGame& game() { return game_; }

 private:
  void Begin();
  void ComeBack();
  void CalmDown();
  void Finish();
  void FollowAHint();
  void PressReset();
  void TryAsPlayer(const std::string& line, bool rests);
  bool InReplay();
  std::vector<std::string> Solution() const;

  int number_;
  Random random_;
  TestGame game_;
  Player player_;
  Monkey monkey_{player_, random_};
  std::string room_;   // the replay's, as "ho_bearhoscr"
  std::string token_;  // of the scene or game that it replays, as "bearho"
  LevelId chapter_ = LevelId::kLevel;
  std::vector<std::string> faults_;
};

}  // namespace ashenveil
