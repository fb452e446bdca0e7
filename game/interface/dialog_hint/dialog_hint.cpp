/*
 * Offers a jump to the room that a hint points at, showing the room's picture and name. Show keeps
 * the room in room_, and a press on the picture or the teleport button goes there through Travel;
 * the close button and the backdrop only hide the dialog.
 */
#include "game/interface/dialog_hint/dialog_hint.h"

#include "game/interface/map/map_rooms.h"
#include "game/rules/hint_effects.h"
#include "game/rules/sounds.h"
#include "game/shell/button.h"
#include "game/shell/navigation.h"

namespace ashenveil {
namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr char kPicture[] = "spr_int_dialog_hint";

}  // namespace

void DialogHint::Init() {
  const Callback travel = [this] { Travel(); };
  BindButton(session, {.name = "obj_int_dialog_hint_teleport",
                       .on_press = travel,
                       .label = "txt_int_dialog_hint_teleport",
                       .sound = ""});
  BindButton(session, {.name = kPicture, .on_press = travel, .sound = ""});
  BindButton(session, {.name = "obj_int_dialog_hint_close", .on_press = [this] { Hide(); }});
  scene["spr_int_dialog_hint_back"].OnDown([this] { Hide(); });
}

void DialogHint::Show(const std::string& room) {
  room_ = room;
  session.sounds.SoundSfx(kClickSound);
  scene[kPicture].SetRes(MinibackOf(session, room));
  scene["txt_int_dialog_hint_room_name"].SetText(NameKeyOf(session, room));
  root().Enable().SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, Ease::kDecelerate);
}

void DialogHint::Hide() {
  // The hint's effects are deleted when the fade ends, not when it starts.
  root().FadeTo(0, SHOW_ANIM_TIME, Ease::kDecelerate,
                BeginHide([this] { session.hint_effects.DeleteHintFx(); }));
}

void DialogHint::Travel() {
  session.navigation.GotoRoom(room_);
  Hide();
  // Cleared at once, whereas DeleteHintFx waits for the 0.3 second fade that Hide has just begun.
  session.hint_effects.dialog.clear();
  session.sounds.SoundSfx("reserved/aud_teleport");
}

}  // namespace ashenveil
