#pragma once

#include <string>

#include "game/session.h"

namespace ashenveil {

// Outside the live tree: the rooms that are not shown wait here.
inline constexpr char kRoomHub[] = "room_hub";

// Has one room on screen, and changes it behind a black screen.
class RoomSwitcher : public Service {
 public:
  using Service::Service;

  void Switch(const std::string& room);
  void Define(const std::string& room);  // parks its object
  // The room on screen: it changes while the screen is black. Empty before the first.
  const std::string& GetCurrent() const { return current_; }
  bool IsSwitching() const { return switching_; }

  void SetAutosave(bool on) { is_autosave_ = on; }
  void SetCurrentRoomActive(bool on);
  void SetCurrentRoomInput(bool on);

 private:
  void ShowBlack();
  void HideBlack();
  void FadeBlack(double from, double to, Callback end);
  void ChangeRoom();
  void PutAway(const std::string& room);
  void FinishSwitch();
  bool EnteringUnsolvedMiniGame() const;
  void HideInventory(bool fade);

  std::string current_;
  std::string next_;  // from a request until the screen is black
  bool switching_ = false;
  bool is_autosave_ = false;
  bool inventory_hidden_ = false;  // by the running switch
};

}  // namespace ashenveil
