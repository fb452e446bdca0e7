/*
 * Toggles a vision over the current room, using location_ as the switch: empty means off. Starting
 * stores the room's name, and ShowVision swaps the scene objects whose names are built from it.
 * Stopping works from the stored name, so it restores the place where the vision began, whatever
 * room is current by then.
 */
#include "game/interface/button_providence/button_providence.h"

#include "game/shell/button.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"

namespace ashenveil {
namespace {

constexpr double kPosition = 957;
constexpr double kFadeTime = 0.6;

}  // namespace

ButtonProvidence::ButtonProvidence(Session& owner)
    : Widget(owner, "button_providence", {.direction = Direction::kRight, .position = kPosition}) {}

void ButtonProvidence::Init() {
  BindButton(session, {.name = "obj_int_button_providence", .on_press = [this] { MouseDown(); }});
}

void ButtonProvidence::Show() {
  root().SetInput(true).SetAlp(0).FadeTo(1, kFadeTime, Ease::kDecelerate, BeginShow());
}

// Without the button the player could not get the gates back.
void ButtonProvidence::Hide() {
  StopProvidence();
  root().FadeTo(0, kFadeTime, Ease::kDecelerate, BeginHide());
}

void ButtonProvidence::MouseDown() {
  if (location_.empty()) return StartProvidence();
  StopProvidence();
}

void ButtonProvidence::StartProvidence() {
  // Does nothing after a press, which gets here only with location_ empty. A direct call during a
  // vision needs it, to restore the old location before its name is overwritten.
  StopProvidence();
  location_ = GetObjectName(session.navigation.GetCurrentRoom());
  ShowVision(true);
}

void ButtonProvidence::StopProvidence() {
  if (location_.empty()) return;
  ShowVision(false);
  // Cleared last, because ShowVision still builds its object names from location_.
  location_.clear();
}

void ButtonProvidence::ShowVision(bool on) {
  const std::string holder = "obj_" + location_;
  scene.Maybe(holder + "_gates").SetVisible(!on);
  scene.Maybe(holder + "_use").SetVisible(!on);
  scene.Maybe(holder + "_providence").SetEnabled(on);
  FadeGlow(scene["spr_int_button_providence_open"], on);
}

}  // namespace ashenveil
