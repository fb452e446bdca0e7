#pragma once

#include <string>

#include "game/session.h"

namespace ashenveil {

inline constexpr double MOUSE_OVER_ANIM_TIME = 0.3;
inline constexpr char kClickSound[] = "reserved/aud_click_menu";
inline constexpr Color kButtonTextLeave{1, 0.635, 0.282};
inline constexpr Color kButtonTextEnter{1, 1, 1};

// Fades a hover glow in or out. `seconds` is the time of a whole fade; an interrupted one goes on
// from where it stands.
void FadeGlow(const Obj& glow, bool lit, double seconds = MOUSE_OVER_ANIM_TIME);

// The glow of `obj_x` or `btn_x` is `spr_x_focus`.
std::string GlowOf(const std::string& button);

// The hand cursor and the glow, which need not exist.
void ButtonMouseEnterAnim(Session& session, const std::string& glow);
void ButtonMouseLeaveAnim(Session& session, const std::string& glow);

struct Button {
  std::string name;
  Callback on_press;
  std::string glow;                 // GlowOf(name) unless given
  std::string label;                // a text that turns white under the pointer
  std::string sound = kClickSound;  // of a press; "" for none
  double glow_time = MOUSE_OVER_ANIM_TIME;
  Callback on_enter;  // these two run after the standard hover
  Callback on_leave;
};

// BindButton(session, {.name = "obj_int_button_menu", .on_press = [this] { ... }});
void BindButton(Session& session, Button button);

}  // namespace ashenveil
