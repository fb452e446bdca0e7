/*
 * Configures a RechargingButton for hints and turns each press into two messages: first the
 * command that resets the zoom, then the click event with the button's charge state.
 */
#include "game/interface/button_hint/button_hint.h"

#include "game/rules/sounds.h"
#include "game/shell/messages.h"

namespace ashenveil {
namespace {

constexpr int kHintAnalytics = 19;

}  // namespace

ButtonHint::ButtonHint(Session& owner)
    : RechargingButton(owner, {.word = "hint",
                               .allowed = &CustomMode::hint,
                               .custom_time = &CustomMode::hint_value,
                               .begin_video = "vid_int_button_hint_close",
                               .progress_video = "vid_int_button_hint_loader",
                               .cheat_key = 'H'}) {}

void ButtonHint::MouseDown(bool ready) {
  if (engine.platform.IsPhone()) engine.platform.Analytics(kHintAnalytics, "");
  engine.bus.Send(Command_Level_ResetZoomHO);
  // Sent whether or not the button is ready, so a listener has to read hint_state before it acts:
  // a press before the charge is full arrives with false.
  engine.bus.Send(Event_ButtonHint_Click, Value::Map({{"hint_state", ready}}));
}

void ButtonHint::Recharged() { session.sounds.SoundSfx("reserved/aud_hinton"); }

}  // namespace ashenveil
