#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/rules/progress.h"
#include "tests/playthrough/player.h"

namespace ashenveil {

// Leads a player through a chapter, or through parts of it.
class Walkthrough {
 public:
  explicit Walkthrough(TestGame& game, Player::Habits habits = {}) : player(game, habits) {}

  // On a new profile. The intro is left to the first event that is played.
  void NewGame(GameMode mode = GameMode::kCasual);

  // Lists of events, in story order. They need a running chapter; an empty bound is the story's
  // own.
  EventList Stretch(const std::string& from = "", const std::string& to = "") const;
  // A location stands for its close-ups too, but not for its scenes and mini-games.
  EventList EventsOf(const std::vector<std::string>& places) const;

  // Plays them one after the other, from wherever the game stands.
  void Play(const EventList& events);
  // The same, but jumps over whatever the story has between them, up to the events that are marked
  // in one step with each.
  void PlayWithJumps(const EventList& events);

  // Closes the game and resumes it; fails unless it comes back as it was.
  void Restart();

  Player player;
  bool restarts = false;  // after every event
  std::function<void(const std::string& event)> before_event;
  std::function<void(const std::string& event)> after_event;

 private:
  void PlayOne(const std::string& event);
  void ShowWhatCanComeBack();
};

}  // namespace ashenveil
