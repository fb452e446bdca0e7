#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/monkey/monkey.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {

// One visit of the monkey to one point of the story. It is let loose several times in the place
// of the next event. Each time the game must come to rest, and in the end the player must be able
// to finish that place and go on.
class Visit {
 public:
  // Its number decides everything: the point of the story, the screen, and every input. With a
  // point of its own, given as the index of an event in the story, the number decides the rest.
  Visit(LevelId level, int number, std::optional<size_t> point = std::nullopt);

  // Gives all that went wrong.
  std::vector<std::string> Go(int events_after);
  // Prints every input, and the events that the player plays.
  void Narrate();

  const Monkey& monkey() const { return monkey_; }
  const std::string& start() const { return start_; }  // empty for a point beyond the story
  TestGame& game() { return game_; }

 private:
  void Begin();
  void JumpToStart();
  void SetMode(const std::string& mode);
  void LeadToNextEvent();
  void CalmDown();
  void ComeBackFromMenu();
  bool CloseWhatItOpened();
  bool HudTakesInput();
  void PlayOn(int events);
  void FinishScene(const std::string& event);
  std::vector<std::string> SolutionOf(const std::string& event);
  std::string NextEvent() const;  // empty at the end of the story

  int number_;
  std::optional<size_t> point_;
  Random random_;
  TestGame game_;
  Walkthrough walk_;
  Player& player_ = walk_.player;
  Monkey monkey_{player_, random_};
  EventList story_;
  std::string start_;
  std::vector<std::string> faults_;
};

}  // namespace ashenveil
