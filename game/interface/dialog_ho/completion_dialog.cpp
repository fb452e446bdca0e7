/*
 * Shows a reward, or an emblem when there is none, on a panel that grows open and shrinks away on
 * a click. A click counts only once the panel is fully open, so each showing sends
 * Event_DialogHo_Hide at most once. The interface's bar is held down from Show until that click.
 */
#include "game/interface/dialog_ho/completion_dialog.h"

#include "game/interface/interface.h"
#include "game/rules/sounds.h"
#include "game/shell/button.h"
#include "game/shell/messages.h"

namespace ashenveil {
namespace {

constexpr double SHOW_ANIM_TIME = 0.6;
constexpr char kPanel[] = "obj_int_dialog_ho_root";
constexpr char kRewardHolder[] = "obj_int_dialog_ho";
constexpr char kNoRewardEmblem[] = "spr_int_dialog_ho_emblem";

}  // namespace

void CompletionDialog::Init() {
  const Callback close = [this] { MouseDown(); };
  BindButton(
      session,
      {.name = "obj_int_dialog_ho_button", .on_press = close, .label = "txt_int_dialog_ho_button"});
  BindCloseZone(session, scene["obj_int_dialog_ho_exit"], close);
  scene["spr_int_dialog_ho"].OnDown(close);
}

void CompletionDialog::Show(const std::string& reward) {
  phase_ = Phase::kOpening;
  // The reward's input is off, so that a click on it does not go to a handler of its own.
  scene.Maybe(reward).AttachTo(kRewardHolder).Enable().SetInput(false).SetPos({});
  scene[kNoRewardEmblem].SetVisible(!scene.Exists(reward));
  session.sounds.SoundSfx("reserved/aud_ho_win");
  session.interface.HoldBarDown(true);

  root().Enable();
  // The skin stays at alpha 0 for the first 0.3 seconds, so the panel has already grown part of
  // the way when it comes into sight.
  skin().SetInput(false).Animate(Channel::kAlp, {{0, Ease::kLinear, 0},
                                                 {SHOW_ANIM_TIME / 2, Ease::kLinear, 0},
                                                 {SHOW_ANIM_TIME, Ease::kDecelerate, 1}});
  scene[kPanel].SetScale(0).ScaleTo(1, SHOW_ANIM_TIME, Ease::kDecelerate, [this] {
    phase_ = Phase::kOpen;
    skin().SetInput(true);
  });
}

void CompletionDialog::MouseDown() {
  if (phase_ != Phase::kOpen) return;
  phase_ = Phase::kHiding;
  skin().SetInput(false).FadeTo(0, SHOW_ANIM_TIME / 2, Ease::kAccelerate);
  // The skin is gone after 0.3 seconds, but the root is disabled only when the full 0.6 of the
  // shrinking are over.
  scene[kPanel].ScaleTo(0, SHOW_ANIM_TIME, Ease::kAccelerate, [this] {
    phase_ = Phase::kHidden;
    root().Disable();
  });
  session.interface.HoldBarDown(false);
  // Sent while the panel is still shrinking: listeners find phase_ at kHiding, not yet kHidden.
  engine.bus.Send(Event_DialogHo_Hide);
}

}  // namespace ashenveil
