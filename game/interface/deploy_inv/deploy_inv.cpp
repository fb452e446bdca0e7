/*
 * Fades one large item view in over the screen and out again, on a request for an item or a click
 * on the backdrop or a close button. Show hangs the view on the widget's root and fades the root;
 * Hide fades it back, and ParkView then returns the view to its holder, switched off. show_
 * changes when a fade ends, so during a fade it still tells the state before it.
 */
#include "game/interface/deploy_inv/deploy_inv.h"

#include "game/rules/cursors.h"
#include "game/rules/hint_effects.h"
#include "game/shell/button.h"
#include "game/shell/event_queue.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr double kFadeTime = 1;
constexpr double kHoverTime = 0.5;

}  // namespace

void DeployInv::Init() {
  const Callback hide = [this] { Hide(); };
  scene["spr_int_deploy_inv_back"].OnDown(hide);
  scene["spr_int_deploy_inv_close"]
      .OnDown(hide)
      .OnEnter([this] { HoverClose(true); })
      .OnLeave([this] { HoverClose(false); });
  BindButton(session, {.name = "int_deploy_inv_exit",
                       .on_press = hide,
                       .glow = "int_deploy_inv_exit_focus",
                       .sound = "",
                       .glow_time = kHoverTime,
                       .on_enter = [this] { session.cursors.SetCursor(CURSOR_DOWN); }});
}

void DeployInv::DeployInvShow(const std::string& item) {
  session.hint_effects.DeleteHintFx();
  session.queue.CallRoomEventHandlers(item);
  if (session.level.chapter().item_closes_close_up && session.navigation.IsInSubRoom()) {
    session.navigation.CloseSubRoom();
  }
  // The item is not compared: asking for a second one while a view is up closes the first and
  // opens nothing. During the fade out show_ is still true, so a request then calls Hide again.
  if (show_) return Hide();
  Show(item);
}

void DeployInv::DeployInvHide() {
  if (show_) Hide();
}

void DeployInv::Show(const std::string& item) {
  ParkView();  // another one may still be fading in
  show_obj_ = "deploy_" + item;
  scene[show_obj_].AttachTo(root().name()).SetPos({});
  root().SetAlp(0).FadeTo(1, kFadeTime, Ease::kSmooth, BeginShow([this] {
                            show_ = true;
                            scene[show_obj_].SetInput(true).SetActive(true);
                          }));
}

void DeployInv::Hide() {
  root().FadeTo(0, kFadeTime, Ease::kSmooth, BeginHide([this] {
                  show_ = false;
                  ParkView();
                }));
}

void DeployInv::ParkView() {
  scene[show_obj_].AttachTo("__int_deploy_inv_rootobj").SetInput(false).SetActive(false);
}

void DeployInv::HoverClose(bool over) {
  session.cursors.SetCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
  // Both glows are driven on each call, with at most one lit: spr in performance mode, pfx
  // otherwise. Leaving fades both out, so a mode switched in between leaves neither lit.
  const bool plain = engine.display.performance_mode();
  FadeGlow(scene["spr_int_deploy_inv_close_focus"], over && plain, kHoverTime);
  FadeGlow(scene["pfx_int_deploy_inv_close_focus"], over && !plain, kHoverTime);
}

}  // namespace ashenveil
