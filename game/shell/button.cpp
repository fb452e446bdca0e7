/*
 * Gives scene objects the standard behaviour of a button: the hand cursor, a fading glow, a label
 * that changes colour, a click sound and the press action.
 */
#include "game/shell/button.h"

#include "game/shell/names.h"
#include "game/shell/pointer_shapes.h"
#include "game/shell/rule_services.h"

namespace ashenveil {

void FadeGlow(const Obj& glow, bool lit, double seconds) {
  if (lit) {
    glow.FadeTo(1, (1 - glow.alp()) * seconds, Ease::kDecelerate);
  } else {
    glow.FadeTo(0, glow.alp() * seconds, Ease::kAccelerate);
  }
}

std::string GlowOf(const std::string& button) { return "spr_" + GetObjectName(button) + "_focus"; }

void ButtonMouseEnterAnim(Session& session, const std::string& glow) {
  session.engine.display.SetCursor(CURSOR_HAND);
  FadeGlow(session.scene.Maybe(glow), true);
}

void ButtonMouseLeaveAnim(Session& session, const std::string& glow) {
  session.engine.display.SetCursor(CURSOR_DEFAULT);
  FadeGlow(session.scene.Maybe(glow), false);
}

void BindButton(Session& session, Button button) {
  if (button.glow.empty()) button.glow = GlowOf(button.name);
  // Holds its own copy of the button, because the handlers outlive this call. The glow's name must
  // be filled in before the copy is made.
  const auto hover = [&session, button](bool over) {
    session.engine.display.SetCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
    FadeGlow(session.scene.Maybe(button.glow), over, button.glow_time);
    session.scene[button.label].SetTextColor(over ? kButtonTextEnter : kButtonTextLeave);
    if (const Callback& extra = over ? button.on_enter : button.on_leave) extra();
  };
  session.scene[button.label].SetTextColor(kButtonTextLeave);
  session.scene[button.name]
      .OnEnter([hover] { hover(true); })
      .OnLeave([hover] { hover(false); })
      .OnDown([&session, sound = button.sound, press = button.on_press] {
        if (!sound.empty()) session.sound_desk.SoundSfx(sound);
        if (press) press();
      });
}

}  // namespace ashenveil
