#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "tests/playthrough/player.h"

namespace ashenveil {

// Presses and drags whatever takes input, and never waits for the game to be ready. Now and then it
// makes the right move, so that its next presses fall into the story's animations.
class Monkey {
 public:
  Monkey(Player& player, Random& random) : player_(player), random_(random) {}

  // Stops early when it has quit the game, or when `stays` says so.
  void Romp(int gestures);
  // Driver commands to slip in between its own gestures, in this order: a puzzle's solution.
  void Learn(std::vector<std::string> moves);
  // Where to press to close the front-most of the windows that a player would not have opened.
  std::optional<Vec> WayOut() const;

  // Each move, press and release of the pointer is an input, and so is each typed text.
  int64_t inputs() const { return inputs_; }
  int64_t presses() const { return presses_; }
  std::function<void(const std::string& deed)> on_deed;
  std::function<bool()> stays;  // asked after every gesture; by default it stays anywhere

 private:
  void Gesture();
  void PressInPlace();
  void PressOnHud();
  void PressHudButton();
  void PressAnywhere();
  void PressAgain();
  void DragPiece();
  void DragItem();
  void MakeRightMove();
  void LookAway();
  void Type();

  std::optional<Vec> ExposedPoint(const Obj& object);
  std::optional<Vec> AimBelow(const std::string& root);
  std::string PlaceRoot() const;
  Vec OnScreen(Vec point) const;
  Vec AnyPoint();
  Vec DropPoint();

  void Click(Vec point);
  void Drag(Vec from, Vec to);
  void Move(Vec point);
  void Down(Vec point);
  void Up(Vec point);
  void Pause();
  bool IsLockedOut() const;
  void Wait(int ticks);
  void Tell(const std::string& verb, Vec point);
  bool OneIn(int odds) { return random_.Int(1, odds) == 1; }
  Engine& engine() const { return player_.game().engine(); }
  Scene& scene() const { return player_.scene(); }

  Player& player_;
  Random& random_;
  std::vector<std::string> moves_;  // the next one last
  bool absorbed_ = false;           // it mostly leaves the HUD alone, and gets deep into the place
  int64_t inputs_ = 0;
  int64_t presses_ = 0;
};

}  // namespace ashenveil
