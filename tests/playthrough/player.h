#pragma once

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/rules/hint_record.h"
#include "tests/support/test_game.h"

namespace ashenveil {

// Says which event could not be played, what was tried and what was in the way.
struct PlayerIsStuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays story events as a person would: by the pointer alone, finding its way by the hint records.
// It reads the game's state, but never marks an event or calls a handler.
class Player {
 public:
  struct Habits {
    LevelId level = LevelId::kLevel;
    bool skips_videos = false;
    bool skips_puzzles = false;  // presses reset and then skip, where a puzzle has them
    bool wants_tips = true;      // or else declines the tutorial
  };

  Player(TestGame& game, Habits habits) : game_(game), habits_(habits) {}

  // Goes to the event and does it, unless it is done by then. Throws PlayerIsStuck, as all do.
  void Play(const std::string& event);
  // To a room, a close-up or a complex item's close-up, through gates.
  void GoTo(const std::string& place);
  // Towards the event's place; false when a shut gate stops it.
  bool WalkUpTo(const std::string& event);
  void CloseViews();
  // Goes to a puzzle or a scene, and opens it as far as its first move.
  void Enter(const std::string& win_event);
  // Turns the bar to the item.
  void Reach(const std::string& item);
  void PressTarget(const std::string& target);
  // Resets the puzzle that is up, and skips it.
  void SkipPuzzle();
  void DismissRemark();

  // Driver commands, one a line; gives the last answer. A press first waits out whatever holds the
  // input, and `settle` is the Settle below.
  Value Run(const std::string& script);
  // One driver command as it stands: for games of timing, and for answering a dialog oneself.
  Value Command(const std::string& line);
  // Lets the game come to rest, clicking through dialogues, notes, dialogs and tips.
  void Settle();
  [[noreturn]] void Fail(const std::string& reason) const;

  bool IsDone(const std::string& event) const;
  Value Board(const std::string& win_event) const;  // as it is saved
  // All that could be done next, in story order. First visits come by themselves.
  std::vector<std::string> PossibleEvents() const;
  bool CanReach(const std::string& place) const;
  std::string Room() const;
  std::string Place() const;  // the open close-up or complex item, or else the room
  bool InChapter() const;     // false once its ending has led to the menu

  TestGame& game() const { return game_; }
  Session& session() const { return game_.session(); }
  Scene& scene() const { return game_.scene(); }
  const Habits& habits() const { return habits_; }

  // Told whenever there is something new to see: a place, a dialog, the middle or end of an action.
  std::function<void(const std::string& sight)> on_sight;
  // Told before each press of a script, when the game is ready to take it.
  Callback before_press;

 private:
  // player.cpp
  void Approach(const std::string& place, const std::function<bool()>& needless);
  void StepTowards(const std::string& place);
  void Act(const HintRecord& hint);
  void OpenOverlay(const HintRecord& hint);
  void AwaitEvent();
  const EventRecord* RecordOf(const std::string& event) const;

  // player_input.cpp
  Value Press(const std::string& line);
  bool IsHeldUp() const;
  bool AnswerDialog();
  bool CloseNote();
  void SkipVideos();
  void See(const std::string& sight);
  void SeeOnce(const std::string& sight);

  TestGame& game_;
  Habits habits_;
  std::string event_;  // the one being played
  int presses_ = 0;    // since the player arrived at it
  std::set<std::string> seen_;
};

}  // namespace ashenveil
