/*
 * Reports a press to analytics on phones, then hands it on to MessageButton, which is constructed
 * here with Event_ButtonGuide_Click as its message.
 */
#pragma once

#include "game/interface/message_button.h"
#include "game/shell/messages.h"

namespace ashenveil {

class ButtonGuide : public MessageButton {
 public:
  explicit ButtonGuide(Session& owner)
      : MessageButton(owner, "button_guide", Direction::kRight, Event_ButtonGuide_Click) {}

 private:
  static constexpr int kGuideAnalytics = 17;

  void MouseDown() override {
    if (engine.platform.IsPhone()) engine.platform.Analytics(kGuideAnalytics, "");
    MessageButton::MouseDown();
  }
};

}  // namespace ashenveil
