/*
 * Plays the click sound on a press, then lets MessageButton do the rest with
 * Event_ButtonMenu_Click as its message.
 */
#pragma once

#include "game/interface/message_button.h"
#include "game/rules/sounds.h"
#include "game/shell/button.h"
#include "game/shell/messages.h"

namespace ashenveil {

class ButtonMenu : public MessageButton {
 public:
  explicit ButtonMenu(Session& owner)
      : MessageButton(owner, "button_menu", Direction::kLeft, Event_ButtonMenu_Click) {}

 private:
  void MouseDown() override {
    session.sounds.SoundSfx(kClickSound);  // the options open silently
    MessageButton::MouseDown();
  }
};

}  // namespace ashenveil
