#include "game/interface/button_map/button_map.h"

#include "game/rules/sounds.h"
#include "game/shell/button.h"
#include "game/shell/messages.h"

namespace ashenveil {
namespace {

constexpr char kButton[] = "obj_int_button_map";
constexpr char kRoll[] = "anm_int_button_map_hover";
constexpr char kPadlock[] = "spr_int_button_map_button_lock";
constexpr double kLockTime = 0.5;

}  // namespace

void ButtonMap::Init() {
  BindButton(session, {.name = kButton,
                       .on_press = [this] { engine.bus.Send(Event_ButtonMap_Click); },
                       .label = "txt_int_button_map",
                       .sound = "",
                       .on_enter = [this] { Hover(true); },
                       .on_leave = [this] { Hover(false); }});
}

// The button itself loses its input too: the root gets its own back whenever the HUD returns from
// a dialogue or a video.
void ButtonMap::Lock() {
  scene[kRoll].FadeTo(0, kLockTime, Ease::kAccelerate);
  scene[kPadlock].AttachTo(kButton).FadeTo(1, kLockTime, Ease::kDecelerate);
  scene[kButton].SetInput(false);
  root().SetInput(false);
}

void ButtonMap::UnLock() {
  const Obj padlock = scene[kPadlock];
  scene[kRoll].FadeTo(1, kLockTime, Ease::kDecelerate);
  padlock.FadeTo(0, kLockTime, Ease::kAccelerate, [padlock] { padlock.Detach(); });
  scene[kButton].SetInput(true);
  root().SetInput(true);
}

void ButtonMap::Hover(bool hovered) {
  anim_hovered_ = hovered;
  if (hovered) session.sounds.SoundSfx("reserved/aud_guidance");
  FollowHover();
}

// Only whole clips are played; a change meanwhile is taken up at the clip's end.
void ButtonMap::FollowHover() {
  if (scene[kRoll].IsPlaying() || unrolled_ == anim_hovered_) return;
  unrolled_ = anim_hovered_;
  scene[kRoll].Play(unrolled_ ? "open_map" : "close_map", [this] { FollowHover(); });
}

}  // namespace ashenveil
