#include "game/interface/tutorial/tutorial_box.h"

#include <cmath>
#include <utility>

#include "game/rules/hud_handlers.h"
#include "game/shell/button.h"
#include "game/shell/frame_grid.h"
#include "game/shell/messages.h"

namespace ashenveil {
namespace {

constexpr double SHOW_ANIM_TIME = 0.2;
constexpr double kRetryTime = 0.1;
constexpr double kArrowFadeIn = 0.3;
constexpr double kBobDistance = 20;
constexpr double kBobPeriod = 1.4;
constexpr Vec kCorner{102, 88};
constexpr GridSizing kSizing{.fixed = {500, 0}, .border = {0, 80}, .min = {0, 80}};

constexpr char kBlocker[] = "obj_int_tutorial_input";
constexpr char kCatcher[] = "obj_int_tutorial_transpanent";
constexpr char kRetryTimer[] = "tmr_int_tutorial";
constexpr char kArrowTemplate[] = "spr_int_tutorial_arrow";

// An arrow points up at angle 0, and draws back from what it points at.
void ArrowAnim(const Obj& arrow) {
  const Vec rest = arrow.pos();
  const Vec back = rest + Vec{std::sin(arrow.ang()), std::cos(arrow.ang())} * kBobDistance;
  arrow.Animate(Channel::kPos,
                {{kBobPeriod / 2, Ease::kSmooth, back}, {kBobPeriod, Ease::kSmooth, rest}},
                [arrow] { ArrowAnim(arrow); });
}

}  // namespace

void TutorialBox::Init() {
  scene[kRetryTimer].AttachTo(int_top);
  const auto bind = [this](const std::string& side, const std::string& button_id) {
    BindButton(session, {.name = "obj_int_tutorial_buttons_" + side,
                         .on_press = [this, button_id] { MouseDown(button_id); },
                         .label = "txt_int_tutorial_buttons_" + side});
  };
  bind("left", "yes");
  bind("right", "no");
  bind("center", "skip");
  scene[kCatcher].OnDown([this] { session.hud_handlers.Tutorial_Click("empty"); });
}

void TutorialBox::Show(const Tip& tip) {
  if (!IsActive()) {
    scene[kRetryTimer].StopTimer();
    return PutUp(tip);
  }
  Hide();
  scene[kRetryTimer].StartTimer(kRetryTime, [this, tip] { Show(tip); });
}

void TutorialBox::PutUp(const Tip& tip) {
  phase_ = Phase::kOpening;
  LayOutBox(tip);
  for (const TutorialArrow& arrow : tip.arrows) ArrowShow(arrow);

  skin().SetInput(false);
  scene[kBlocker].SetInput(tip.block);
  scene[kCatcher].SetInput(false);
  scene[kx_level].SetInput(false);
  root().Enable().SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, Ease::kDecelerate,
                                   [this] { ForceShowEnd(); });
}

void TutorialBox::ForceShowEnd() {
  if (phase_ != Phase::kOpening) return;
  phase_ = Phase::kOpen;
  scene[kx_level].SetInput(true);
  skin().SetInput(true);
  scene[kCatcher].SetInput(!scene[kBlocker].input());
}

void TutorialBox::LayOutBox(const Tip& tip) {
  const Obj text = scene["txt_int_tutorial"].SetText(tip.key);
  const Vec size = GetParamsForGrid(kSizing, text.DrawBounds().Size());
  FrameGridSet(scene, "int_tutorial", {.size = size, .corner = kCorner});
  skin().SetPos(tip.pos).SetInputRect(Rect::Around({}, size));

  const bool question = tip.key == "str_tutorial_question";
  scene["txt_int_tutorial_buttons_left"].SetText(question ? "str_int_tutorial_yes"
                                                          : "str_int_tutorial_ok");
  const TutorialSteps* steps = session.hud_handlers.tutorial;
  scene["obj_int_tutorial_buttons_center"].SetEnabled(!steps || !steps->tutorial_sp_skiped);
}

void TutorialBox::ArrowShow(const TutorialArrow& arrow) {
  arrows_.push_back(std::string(kArrowTemplate) + "_" + std::to_string(arrows_.size() + 1));
  const Obj sprite = scene.Copy(kArrowTemplate, arrows_.back(),
                                arrow.target.empty() ? skin().name() : arrow.target);
  sprite.SetPos(arrow.pos).SetAng(arrow.ang).SetAlp(0).FadeTo(1, kArrowFadeIn, Ease::kSmooth);
  ArrowAnim(sprite);
}

void TutorialBox::Hide() {
  if (phase_ != Phase::kOpen) return;
  phase_ = Phase::kHiding;
  for (const std::string& arrow : arrows_) {
    scene[arrow].FadeTo(0, SHOW_ANIM_TIME, Ease::kDecelerate);
  }
  skin().SetInput(false);
  scene[kBlocker].SetInput(true);
  scene[kCatcher].SetInput(false);
  root().FadeTo(0, SHOW_ANIM_TIME, Ease::kDecelerate, [this] { ForceHideEnd(); });
}

void TutorialBox::ForceHideEnd() {
  if (phase_ != Phase::kHiding) return;
  phase_ = Phase::kHidden;
  root().Disable();
  for (const std::string& arrow : std::exchange(arrows_, {})) scene[arrow].Delete();
}

void TutorialBox::MouseDown(const std::string& button_id) {
  if (phase_ != Phase::kOpen) return;
  engine.bus.Send(Event_Tutorial_Click, Value::Map({{"button_id", button_id}}));
}

bool TutorialBox::GetTutorialActive() {
  if (phase_ != Phase::kOpen) return false;
  MouseDown("yes");
  return true;
}

}  // namespace ashenveil
