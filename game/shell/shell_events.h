#pragma once

#include <map>
#include <vector>

#include "game/shell/level_module.h"

namespace ashenveil {

// Answers the HUD's and the engine's messages, and carries state between the HUD and the profile.
class ShellEvents : public Service {
 public:
  using Service::Service;
  void Init() override;

  // Tells the rules and the HUD the saved game mode.
  void UpdateGameMode();
  // In a chapter: has the achievements' timers, the hint and skip buttons' recharge and the
  // inventory's auto-hide state copied into the saved state.
  void ApplicationClose();
  // Does that, and switches to the main menu.
  void ExitToMenu();

  // In a developer build, the function key of that number starts the level at the jump.
  void SetCheaterKeyF(int number, LevelId level, Jump jump);

 private:
  struct JumpKey {
    LevelId level = LevelId::kLevel;
    Jump jump;
  };

  void On(const char* message, Bus::Handler handler);
  void SubscribeHudEvents();
  void SubscribeApplicationEvents();
  void OnCheatKey(int key);
  void OnClosing();

  std::map<int, JumpKey> cheater_key_f_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace ashenveil
