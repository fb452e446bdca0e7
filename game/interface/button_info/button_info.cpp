/*
 * Adds a second plate to a sliding button. Init binds it to the HUD handlers, and Hide fades it
 * out together with the button.
 */
#include "game/interface/button_info/button_info.h"

#include "game/rules/hud_handlers.h"
#include "game/shell/button.h"
#include "game/shell/messages.h"

namespace ashenveil {
namespace {

constexpr char kHintPlate[] = "spr_int_button_info_hint";
constexpr double kHintFade = 0.4;

}  // namespace

ButtonInfo::ButtonInfo(Session& owner)
    : SlidingButton(owner, "button_info", Event_ButtonInfo_Click) {}

void ButtonInfo::Init() {
  SlidingButton::Init();
  BindButton(session, {.name = kHintPlate,
                       .on_press = [this] { session.hud_handlers.ButtonInfoHint_Click(); },
                       .label = "txt_int_button_info_hint"});
}

void ButtonInfo::Hide() {
  SlidingButton::Hide();
  HideAnimHint();
}

// Input goes off before the fade begins, so a plate that is still visible while it fades takes no
// press.
void ButtonInfo::HideAnimHint() { scene[kHintPlate].SetInput(false).FadeTo(0, kHintFade); }

}  // namespace ashenveil
