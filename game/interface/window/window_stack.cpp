/*
 * Keeps the open windows as a stack of names, each with the point it grew from, and animates them
 * in and out. Show holds back the window on top, pushes the new name and grows its window; Hide
 * shrinks a window, erases its name and returns light and input to the one beneath. The stack
 * changes at once while the animations still run, so a callback that gives input asks the stack
 * again.
 */
#include "game/interface/window/window_stack.h"

#include <algorithm>

#include "game/rules/motion.h"
#include "game/shell/dialogs.h"
#include "game/shell/names.h"

namespace ashenveil {
namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double BLACKBACK_ALPHA = 0.8;
constexpr double SHADE_RGB = 0.1;
// A window that brings a veil of its own ("spr_<name>_veil", as wide as the screen) dims all that
// lies behind it with that, and the window behind keeps its light.
constexpr double VEIL_ALPHA = 0.55;
constexpr char kHub[] = "int_window_hub";
constexpr char kBackdrop[] = "spr_int_window_blackback";

void Shade(const Obj& window, double brightness, Callback end = {}) {
  AnimateBrightness(window, {{SHOW_ANIM_TIME, Ease::kLinear, brightness}}, std::move(end));
}

std::string VeilOf(const std::string& window) {
  return ReplacePrefix(window, "wnd_", "spr_") + "_veil";
}

void Shrink(const Obj& window, Vec to) {
  window.SetInput(false).ScaleTo(0, SHOW_ANIM_TIME);
  window.FadeTo(0, SHOW_ANIM_TIME / 2, Ease::kAccelerate);
  window.MoveTo(to, SHOW_ANIM_TIME, Ease::kLinear, [window] { window.Detach(); });
}

}  // namespace

bool WindowStack::Holds(const std::string& window) const {
  return std::ranges::find(stack_, window, &Entry::name) != stack_.end();
}

void WindowStack::Show(const std::string& window, const Callback& open, Vec from, Vec to) {
  if (open) open();
  if (Holds(window)) return;

  const bool veiled = scene.Exists(VeilOf(window));
  if (veiled) scene[VeilOf(window)].SetAlp(stack_.empty() ? 0 : VEIL_ALPHA);
  if (stack_.empty()) {
    scene[kBackdrop].Enable().FadeTo(BLACKBACK_ALPHA, SHOW_ANIM_TIME);
  } else if (veiled) {
    scene[Top()].SetInput(false);
  } else {
    Shade(scene[Top()].SetInput(false), SHADE_RGB);
  }
  // Pushed only now, because Top() above still has to mean the window being covered.
  stack_.push_back({window, from});
  // The count only goes up, so a later window gets a higher z even after others have closed.
  Grow(scene[window].SetInput(false).SetZ(++shown_count_).AttachTo(kHub), from, to);
}

void WindowStack::Grow(const Obj& window, Vec from, Vec to) {
  // Hide erases the entry at once, so a window can be shown again while it is still shrinking; its
  // old animations must stop first.
  window.StopAnimations().SetColor({}).SetScale(0).ScaleTo(1, SHOW_ANIM_TIME);
  window.Animate(Channel::kAlp, {{0, Ease::kLinear, 0},
                                 {SHOW_ANIM_TIME / 2, Ease::kLinear, 0},
                                 {SHOW_ANIM_TIME, Ease::kDecelerate, 1}});
  window.SetPos(from).MoveTo(to, SHOW_ANIM_TIME, Ease::kLinear, GiveInputIfOnTop(window.name()));
}

Callback WindowStack::GiveInputIfOnTop(const std::string& window) {
  // Compared when the animation ends: if another window opened meanwhile, this one stays without
  // input.
  return [this, window] { scene[window].SetInput(Top() == window); };
}

void WindowStack::Hide(const std::string& window) {
  const auto entry = std::ranges::find(stack_, window, &Entry::name);
  if (entry == stack_.end()) return;
  const bool was_on_top = Top() == window;
  // The starting point is read through the iterator, so this must come before the erase.
  Shrink(scene[window], entry->window_pos_beg);
  stack_.erase(entry);

  if (stack_.empty()) {
    const Obj backdrop = scene[kBackdrop];
    backdrop.FadeTo(0, SHOW_ANIM_TIME, Ease::kLinear, [backdrop] { backdrop.Disable(); });
  } else if (was_on_top) {
    Shade(scene[Top()], 1, GiveInputIfOnTop(Top()));
  }
}

bool WindowStack::CloseTop() {
  if (stack_.empty()) return false;
  // A dialog is closed through its own Close, which may do more than hide the window:
  // "wnd_dialog_signin" is looked up as "signin".
  if (Dialog* dialog = session.dialogs.Find(ReplacePrefix(Top(), "wnd_dialog_", ""))) {
    dialog->Close();
  } else {
    Hide(Top());
  }
  if (stack_.empty() && scene.level_paused()) engine.PauseLevel(false);
  return true;
}

}  // namespace ashenveil
