#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/session.h"
#include "game/shell/rule_services.h"

namespace ashenveil {

// What makes the game playable by touch. It is on for every platform; only the device services are
// limited to phones.
class Port : public Service, public TouchLayer {
 public:
  using Service::Service;
  // Whatever the level left off is on again for the next one: a level switch closes no room.
  ~Port() override;
  void Init() override;

  bool inDevices() const { return engine.platform.IsPhone(); }
  bool isTablet() const { return engine.platform.IsTablet(); }
  std::string ios_lang() const override;  // the device's language if the game has it, else "en"

  // Swallows taps for a while. The first block to end frees them, whatever others still run.
  void TapDown(double seconds = 0.7) { TapDownTimer(seconds, {}); }
  void TapDownTimer(double seconds, Callback then);
  void TapDownEnd();
  bool IsTapBlocked() const;
  void callFuncTimer(double seconds, Callback action);

  // Doubles the half-size videos of a room, or of a chapter's items ("<chapter>_inv").
  void VideoResizeInRoom(const std::string& room);
  // The holder's items show their popup on a tap instead of on hover.
  void InventoryPopupInit(const std::string& holder);
  void ShowPopUp();  // hides the popup after a while
  // Pinch zoom, which only hidden-object scenes get. Without a room, the current one.
  void Scale(bool enable, const std::string& room = "") override;
  // Off while a puzzle is open whose presses and strokes a phone must not take for drags of its
  // own.
  void SetDragMode(bool on);

  // The phone's back key closes the topmost thing that can be closed.
  void AndroidBackPressed();
  // By room: the menu's rooms answer the key themselves. False leaves it to the usual way back.
  std::map<std::string, std::function<bool()>> on_back;

  bool skip_mg = false;       // the last mini-game was skipped
  bool active_popup = false;  // a popup waits for its automatic hiding

 private:
  void BackFromLocation(const std::string& room);
  void CheckHalfSizeVideos();

  bool videos_checked_ = false;
  bool drags_off_ = false;
  Subscription back_key_;  // until the game closes
  Subscription closing_;
};

}  // namespace ashenveil
