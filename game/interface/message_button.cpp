/*
 * Binds labelled buttons to the messages they send and slides the mini-game ones in and out. The
 * names of the button, its label and its ornament are all derived from the name of the widget's
 * root. SlidingButton adds only the movement; the press is handled as in its base.
 */
#include "game/interface/message_button.h"

#include <utility>

#include "game/shell/button.h"

namespace ashenveil {
namespace {

constexpr double kWingWidth = 80;
constexpr double MOVE_ANIM_POS_X_BEG = 213;  // beyond the edge
constexpr double MOVE_ANIM_POS_X_END = 0;
constexpr double MOVE_ANIM_TIME = 0.4;

}  // namespace

void ShowWingIfRoom(const Engine& engine, const Obj& wing) {
  // At a margin of exactly 80 the wing still shows.
  wing.SetVisible(engine.display.SideMargin() >= kWingWidth);
}

MessageButton::MessageButton(Session& owner, std::string name, Direction direction,
                             std::string message)
    : Widget(owner, std::move(name), {.direction = direction}), message_(std::move(message)) {}

void MessageButton::Init() {
  // Whoever answers the message makes the sound.
  BindButton(session, {.name = "obj_" + root().name(),
                       .on_press = [this] { MouseDown(); },
                       .label = "txt_" + root().name(),
                       .sound = ""});
}

void MessageButton::WideScreenUpdate() {
  ShowWingIfRoom(engine, scene.Maybe("spr_" + root().name() + "_back_add"));
}

SlidingButton::SlidingButton(Session& owner, std::string name, std::string message)
    : MessageButton(owner, std::move(name), Direction::kRight, std::move(message)) {}

void SlidingButton::Show() {
  // The callback from BeginShow is handed on as the end of the slide, so the opening counts as
  // finished only when the plate has arrived.
  Slide(MOVE_ANIM_POS_X_BEG, MOVE_ANIM_POS_X_END, Ease::kDecelerate, BeginShow());
}

void SlidingButton::Hide() {
  Slide(MOVE_ANIM_POS_X_END, MOVE_ANIM_POS_X_BEG, Ease::kAccelerate, BeginHide());
}

void SlidingButton::Slide(double from, double to, Ease ease, Callback end) {
  // Both ends move by the same shift: with a shift of 50 the plate comes in from 263 and rests at
  // 50.
  const double shift = WideScreenShift();
  skin().Animate(Channel::kPosX, {{0, ease, shift + from}, {MOVE_ANIM_TIME, ease, shift + to}},
                 std::move(end));
}

}  // namespace ashenveil
