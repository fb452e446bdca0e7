#include "game/interface/pause/pause_overlay.h"

#include <utility>

#include "game/interface/interface.h"
#include "game/shell/dialogs.h"

namespace ashenveil {
namespace {

constexpr double HIDE_ANIM_TIME = 0.3;
constexpr char kPicture[] = "obj_int_pause_pause";
// They lie in the HUD, which a level pause leaves running; so does a video that they show.
constexpr const char* kCutscenes[] = {"int_dialog_character", "int_dialog_story",
                                      "int_dialog_video"};

}  // namespace

void PauseOverlay::Init() {
  const auto show = [this](const Value&) { Show(); };
  const auto hide = [this](const Value&) { Hide(); };
  Subscribe(Command_Pause_Show, show);
  Subscribe(Command_Pause_Hide, hide);
  if (engine.platform.IsPhone()) {
    Subscribe(Event_Application_Paused, show);
    Subscribe(Event_Application_Unpaused, hide);
  }
  // Some window managers deliver clicks without ever giving the focus back.
  scene[kPicture].OnDown([this] { Hide(); });
}

void PauseOverlay::Show() {
  const bool phone = engine.platform.IsPhone();
  scene[kPicture].StopAnimations().Enable().SetInput(!phone).SetAlp(1);
  if (!phone) return;

  engine.PauseLevel(true);
  engine.audio.PauseAll(true);  // behind the options the level stands still already, but is heard
  for (const char* name : kCutscenes) {
    const Obj dialog = scene.Maybe(name);
    if (dialog.active()) frozen_.push_back(dialog.SetActive(false).name());
  }
}

void PauseOverlay::Hide() {
  const Obj picture = scene[kPicture];
  picture.FadeTo(0, HIDE_ANIM_TIME, Ease::kSmooth, [picture] { picture.Disable(); });
  if (!engine.platform.IsPhone()) return;

  // Open options keep their own pause, of the game and of a video's sound.
  const bool in_options = session.dialogs.IsShown("options");
  if (!in_options) engine.PauseLevel(false);
  engine.audio.PauseAll(in_options && !session.interface.GetDialogVideoActive().empty());
  for (const std::string& dialog : std::exchange(frozen_, {})) scene[dialog].SetActive(true);
}

}  // namespace ashenveil
