#pragma once

#include <deque>
#include <string>

#include "game/interface/interface.h"

namespace ashenveil {

// Slides in from the left to announce achievements and collectibles, one after the other.
class NotificationPanel : public Widget {
 public:
  // A tutorial tip stops this timer to hold the panel, and restarts it to let it go.
  static constexpr char kDisplayTimer[] = "tmr_int_panel_notification";

  explicit NotificationPanel(Session& owner)
      : Widget(owner, "panel_notification", {.direction = Direction::kLeft}) {}
  void Init() override;

  // Each kind has a plaque of its own: "achievement" or "coin".
  void Show(const Notification& data, const std::string& kind = "achievement");
  void Hide();  // only when it is fully shown
  // Coming in, up or going: another note at the top waits for it.
  bool InSight() const {
    return state_ == State::kShowing || state_ == State::kShown || state_ == State::kHiding;
  }

 private:
  // Waiting: the next notification is due, but a board, a dialog or a tip is on screen.
  enum class State { kHidden, kWaiting, kShowing, kShown, kHiding };
  static constexpr char kWaitTimer[] = "tmr_int_panel_notification_wait";

  struct Entry {
    std::string kind;
    Notification data;
  };

  Obj Part(const std::string& prefix, const std::string& role) const;
  bool InTheWay() const;
  void ShowNext();
  void Fill(const Entry& entry);
  void MouseDown();

  State state_ = State::kHidden;
  std::deque<Entry> queue_;
  std::string type_nfction_;  // where the button leads: "achievement" or "morphing"
};

}  // namespace ashenveil
