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

  void Show(const Notification& data);
  void Hide();  // only when it is fully shown

 private:
  enum class State { kHidden, kShowing, kShown, kHiding };

  void ShowNext();
  void Fill(const Notification& data);
  void MouseDown();

  State state_ = State::kHidden;
  std::deque<Notification> queue_;
  std::string type_nfction_;  // where the button leads: "achievement" or "morphing"
};

}  // namespace ashenveil
