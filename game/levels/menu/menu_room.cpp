/*
 * Loads a menu room's scene and gives its buttons their common handling, for clicks and for the
 * action registry alike. Init is the same for each room, and Wire is where a room binds and
 * publishes its own. TrophyRoom adds a way back, its theme music and the hiding of the HUD.
 */
#include "game/levels/menu/menu_room.h"

#include "game/interface/interface.h"
#include "game/rules/music.h"
#include "game/rules/port.h"
#include "game/rules/sounds.h"
#include "game/shell/button.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr double kPressedScale = 1.1;

// "obj_credits_btn_quit" gives "credits_btn_quit"; a name with another prefix is kept whole.
std::string StemOf(const std::string& button) {
  const std::string prefix = GetObjectPrefix(button);
  return prefix == "spr" || prefix == "obj" || prefix == "btn" ? GetObjectName(button) : button;
}

}  // namespace

void MenuRoom::Init() {
  // Wire looks objects up in the scene, and Bind tests whether a label exists, so the load comes
  // first.
  scene.Load(Folder());
  Wire();
}

void MenuRoom::Bind(const std::string& button, Callback on_press) {
  const std::string stem = StemOf(button);
  const std::string label = "txt_" + stem;
  BindButton(session, {.name = button,
                       .on_press = std::move(on_press),
                       .glow = "spr_" + stem + "_focus",
                       .label = scene.Exists(label) ? label : ""});
}

void MenuRoom::BindDelayed(const std::string& button, Callback then) {
  Bind(button, [this, pressed = scene[button], then = std::move(then)] {
    pressed.SetScale(kPressedScale);
    // The timer takes copies, so the binding still holds its callback for the next press.
    session.port.TapDownTimer(kTapDelay, [pressed, then] {
      pressed.SetScale(1);
      then();
    });
  });
}

void MenuRoom::Publish(const std::string& operation, Callback action) {
  PublishWithArgument(operation, [action = std::move(action)](const Value&) { action(); });
}

void MenuRoom::PublishWithArgument(const std::string& operation,
                                   std::function<void(const Value&)> action) {
  engine.actions.Add(name() + "." + operation,
                     [action = std::move(action)](const Value& args) { action(args.At(0)); });
}

void MenuRoom::PublishButton(const std::string& operation, const std::string& button) {
  Publish(operation, [this, button] { Press(button); });
}

void MenuRoom::PublishSlot(const std::string& operation, Slot slot, const std::string& prefix) {
  PublishWithArgument(operation, [this, slot, prefix](const Value& subject) {
    // With the prefix "spr_achievements_", the argument "morph_all" runs the handler of
    // "spr_achievements_morph_all".
    scene[prefix + subject.AsString()].Call(slot);
  });
}

void MenuRoom::Press(const std::string& button) { scene[button].Call(Slot::kDown); }

void MenuRoom::Click() { session.sounds.SoundSfx(kClickSound); }

void MenuRoom::GoTo(const std::string& room) { session.navigation.GotoRoom(room); }

void MenuRoom::GoBack(const std::string& in_menu) {
  const std::string origin = session.navigation.GetCurrentRoom();
  GoTo(origin.empty() ? in_menu : origin);
}

void TrophyRoom::Wire() {
  // For "rm_achievements" this is "spr_achievements_button_main_menu".
  const std::string back = "spr_" + GetObjectName(name()) + "_button_main_menu";
  Bind(back, [this] { GoBack("rm_extra"); });
  PublishButton("Hide", back);
}

void TrophyRoom::PreOpen() {
  ShowHud(false);
  session.music.SoundTheme("aud_track2_mus_env", true);
}

void TrophyRoom::Close() {
  ShowHud(true);
  session.music.SoundThemeStop();
}

bool TrophyRoom::MarkSeen(const std::string& trophy) {
  // Asking also marks: the first call for a trophy inserts it and returns true, later ones return
  // false.
  return session.kx_global.achievements.done.insert(trophy).second;
}

void TrophyRoom::ShowHud(bool shown) {
  // In the menu the HUD is left as it is, both on opening and on closing.
  if (session.level.is_inmenunow()) return;
  session.interface.InterfaceSetVisible(shown, true);
  session.interface.InterfaceSetInput(shown);
}

}  // namespace ashenveil
