#pragma once

#include <memory>
#include <string>

#include "game/frames/puzzle.h"
#include "game/frames/story_place.h"

namespace ashenveil {

// A puzzle with a room of its own, entered by "gmg_<location>_<token>". A replay makes the same
// class under the token "<token>scr", so names of objects are built with Named.
class MiniGame : public StoryPlace {
 public:
  // `location` is the token of the location that holds its gate.
  MiniGame(Session& owner, std::string name, std::string location);

  void Init() final;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;
  void Reset() final;
  void Skip() final;

 protected:
  // Calls Game, and gives back its win with the steps and the look that a replay shows as well.
  virtual StoryEvent& Describe() = 0;
  // What the win means to the story: prizes, notes, gates, further events. A replay leaves it out.
  virtual void DescribeOutcome(StoryEvent& /*win*/) {}

  // win_<token>
  template <class View>
  StoryEvent& Game() {
    return AddGame(std::make_unique<View>(session, token()));
  }

  std::string Named(const std::string& prefix, const std::string& subject) const;

  std::string ambience;             // that of its location, unless changed
  std::string return_room;          // where the player goes once nothing is left; likewise
  bool buttons_go_late = false;     // the buttons and the theme stay through the win's steps
  bool theme_outlasts_win = false;  // the game stops it itself
  // A phone takes no drags of its own while it is shown: its pieces are dragged. A replay is left
  // by a level switch, which closes no room; the phone's drags come back with the level's end.
  bool drags_its_pieces = false;
  // An event of the outcome that the win runs itself. Until it is done, every entry of the won
  // game runs it again, so that a quit between the two never leaves it undone for good.
  std::string follow_up;

 private:
  StoryEvent& AddGame(std::unique_ptr<Puzzle> view);
  void EndPlay(bool won);
  bool Won() const { return IsDone("win_" + token()); }

  HintRecord Whereabouts() const override;
  std::string BoundRoom() const override { return name(); }
  void BeforeWin(const StoryEvent& win) override;
  void CloseWhenComplete(const StoryEvent& event) override;
  void AfterPlay(const StoryEvent& event) override;

  std::string location_;
  std::unique_ptr<Puzzle> view_;
};

}  // namespace ashenveil
