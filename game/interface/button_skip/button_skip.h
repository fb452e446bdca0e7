/*
 * Configures a RechargingButton for skipping, reports its presses with their charge state, and
 * starts the reload's opening animation when charging begins from empty.
 */
#pragma once

#include "game/interface/recharging_button.h"
#include "game/shell/messages.h"

namespace ashenveil {

// Takes the hint button's place in a mini-game. Each game brings its own charge.
class ButtonSkip : public RechargingButton {
 public:
  explicit ButtonSkip(Session& owner)
      : RechargingButton(owner, {.word = "skip",
                                 .allowed = &CustomMode::skip,
                                 .custom_time = &CustomMode::skip_value,
                                 .begin_video = "vid_int_button_skip_reload_begin",
                                 .progress_video = "vid_int_button_skip_reload",
                                 .cheat_key = 'S'}) {}

 private:
  void MouseDown(bool ready) override {
    // A press before the charge is full is sent too, with skip_ready false, so the listener has to
    // check the flag before it skips anything.
    engine.bus.Send(Event_ButtonSkip_Click, Value::Map({{"skip_ready", ready}}));
  }
  void BeginFromEmpty() override { StartAnimReloadBegin(); }
};

}  // namespace ashenveil
