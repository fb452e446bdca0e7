#pragma once

#include <optional>
#include <string>

#include "game/session.h"

namespace ashenveil {

// Switches the HUD for a mini-game, be it a room or a puzzle in a close-up, and keeps its skip
// recharge across visits. A game is named by its "win_" event, less that prefix.
class MiniGames : public Service {
 public:
  using Service::Service;
  void Init() override;

  bool MiniGameShow(const std::string& name);  // true on the first entry
  // Call it before the win is marked done. True when it closed a started, unsolved game.
  bool MiniGameHide(const std::string& name, bool with_win_sound = false);

  // Whether a close-up or a complex item lies over the room: a puzzle there is a minor one.
  bool InCloseUp() const;
  const std::string& current_mg() const { return current_mg_; }  // "" when none is up
  // The close-up is closing.
  void LeaveWith(const std::string& subroom);

  std::string ShowForGame;  // the game whose buttons are up; the info button clears it as it hides

 private:
  struct NarrowedGate {
    std::string name;
    Rect area;
  };

  bool InMiniGameRoom() const;
  void NarrowBackGate(const std::string& name);
  void RestoreBackGate();
  void SetInventoryUsable(bool usable);
  void ShowButtons(bool for_minigame);

  std::string current_mg_;
  std::optional<NarrowedGate> narrowed_gate_;
};

}  // namespace ashenveil
