/*
 * Shows one tip at a time, with its buttons and arrows, through the phases hidden, opening, open
 * and hiding. Show waits until any earlier tip is gone, then PutUp lays out the box and fades it
 * in; presses count only once it is open and go out on the bus. The tip is kept in tip_, so that a
 * close-up flying in can have the box and its arrows laid out again around it.
 */
#include "game/interface/tutorial/tutorial_box.h"

#include <cmath>
#include <utility>

#include "game/interface/complex_inv/complex_inv.h"
#include "game/interface/dialog_task/dialog_task.h"
#include "game/interface/frame_subroom/close_up_frame.h"
#include "game/interface/overlay_place.h"
#include "game/rules/hud_handlers.h"
#include "game/shell/button.h"
#include "game/shell/frame_grid.h"
#include "game/shell/messages.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"

namespace ashenveil {
namespace {

constexpr double SHOW_ANIM_TIME = 0.2;
constexpr double kRetryTime = 0.1;
constexpr double kArrowFadeIn = 0.3;
constexpr double kBobDistance = 20;
constexpr double kBobPeriod = 1.4;
constexpr Vec kCorner{102, 62};
constexpr GridSizing kSizing{.fixed = {500, 0}, .border = {0, 80}, .min = {0, 80}};
// Beside a close-up: the text narrower, and room for two more rows of buttons. Stacked, the
// buttons stand inside the frame: only a single row sits on its lower edge.
constexpr double kButtonRow = 52;
constexpr double kStackInset = 36;
// The border comes to 80 + 104 + 36 = 220 in height, 140 more than the wide box has.
constexpr GridSizing kNarrowSizing{.fixed = {330, 0},
                                   .border = {0, 80 + 2 * kButtonRow + kStackInset}};
constexpr double kTextWidth = 420;
constexpr double kNarrowTextWidth = 270;
constexpr double kButtonSpacing = 156;
// Above the bar, a gap away from the close-up and the screen's edges.
constexpr double kPlayBottom = 650;
constexpr double kGap = 10;
constexpr double kSmallest = 0.72;

constexpr char kBlocker[] = "obj_int_tutorial_input";
constexpr char kCatcher[] = "obj_int_tutorial_transpanent";
constexpr char kRetryTimer[] = "tmr_int_tutorial";
constexpr char kArrowTemplate[] = "spr_int_tutorial_arrow";

// An arrow points up at angle 0, and draws back from what it points at.
void ArrowAnim(const Obj& arrow) {
  // The last key ends on rest, so each new round starts from the same place and the arrow doesn't
  // drift. At angle 0 the offset is (0, 20), straight down.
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
  session.news.subroom_flying_in.Listen(
      [this](const std::string&, Vec size, const CloseUpFlight& flight) {
        // Lays out for the flight's last key, where the close-up will come to rest, not for where
        // it is when the news arrives.
        Relayout(CloseUpFrame::Footprint(
            size, flight.pos.empty() ? kFieldCentre : flight.pos.back().value));
      });
}

void TutorialBox::Relayout(Rect close_up) {
  if (phase_ != Phase::kOpening && phase_ != Phase::kOpen) return;
  // Emptying arrows_ also restarts the numbering in ArrowShow. The new arrows must wait for
  // LayOutBox, since their places depend on where it puts the box.
  for (const std::string& arrow : std::exchange(arrows_, {})) scene[arrow].Delete();
  LayOutBox(tip_, close_up);
  for (const TutorialArrow& arrow : tip_.arrows) ArrowShow(arrow);
}

void TutorialBox::Show(const Tip& tip) {
  if (!IsActive()) {
    // A retry left over from an earlier tip would otherwise hide this one.
    scene[kRetryTimer].StopTimer();
    return PutUp(tip);
  }
  // Hide does nothing while the box is still opening, so the timer comes back here with the same
  // tip until the old one has opened, faded and gone.
  Hide();
  scene[kRetryTimer].StartTimer(kRetryTime, [this, tip] { Show(tip); });
}

void TutorialBox::PutUp(const Tip& tip) {
  phase_ = Phase::kOpening;
  tip_ = tip;
  const auto* frame = session.interface.Find<CloseUpFrame>();
  // The frame may exist with no close-up open, so navigation is asked as well.
  Rect view = frame && session.navigation.IsInSubRoom() ? frame->footprint() : Rect{};
  // A complex item opens like a close-up, over one or over the room.
  if (const auto* complex = session.interface.Find<ComplexInv>()) {
    view = Joined(view, complex->Footprint());
  }
  LayOutBox(tip, view);
  for (const TutorialArrow& arrow : tip.arrows) ArrowShow(arrow);

  skin().SetInput(false);
  scene[kBlocker].SetInput(tip.block);
  scene[kCatcher].SetInput(false);
  // The level takes no clicks during the fade; ForceShowEnd gives them back.
  scene[kx_level].SetInput(false);
  root().Enable().SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, Ease::kDecelerate,
                                   [this] { ForceShowEnd(); });
}

void TutorialBox::ForceShowEnd() {
  if (phase_ != Phase::kOpening) return;
  phase_ = Phase::kOpen;
  scene[kx_level].SetInput(true);
  skin().SetInput(true);
  // Clicks beside the box are reported only for a tip that doesn't block; the blocker's input
  // still holds that choice from PutUp.
  scene[kCatcher].SetInput(!scene[kBlocker].input());
}

void TutorialBox::Shape(bool narrow) {
  const Obj text = scene["txt_int_tutorial"];
  TextStyle style = text.props().style;
  style.width = narrow ? kNarrowTextWidth : kTextWidth;
  text.SetTextStyle(style);
  // Raised by 70, half of the narrow box's extra 140 in height.
  text.SetY(narrow ? -4 - kButtonRow - kStackInset / 2 : -4);
  int row = 0;
  for (const char* side : {"left", "center", "right"}) {
    const Obj button = scene[std::string("obj_int_tutorial_buttons_") + side];
    // Stacked, the rows stand at y -142, -90 and -38 from left to right button; in a row, x is
    // -156, 0 and 156.
    button.SetPos(narrow ? Vec{0, -2 - kStackInset - kButtonRow * (2 - row)}
                         : Vec{kButtonSpacing * (row - 1), -2});
    ++row;
  }
}

void TutorialBox::LayOutBox(const Tip& tip, Rect close_up) {
  const Obj text = scene["txt_int_tutorial"].SetText(tip.key);
  // The last tip may have left the narrow shape, and the size below is measured from the text as
  // it is now wrapped.
  Shape(false);
  Vec size = GetParamsForGrid(kSizing, text.DrawBounds().Size());
  asked_ = placed_ = tip.pos;
  scale_ = 1;
  // Over an open close-up, the box stands beside it where there is room, so that the close-up
  // stays in sight; where there is none, it stays where the tip asks.
  if (Overlap(Rect::Around(tip.pos, size), close_up)) {
    const double margin = engine.display.SideMargin();
    const Rect play{-margin, 0, kFieldWidth + 2 * margin, kPlayBottom};
    Shape(true);
    const Vec narrow = GetParamsForGrid(kNarrowSizing, text.DrawBounds().Size());
    std::vector<Rect> keep_clear{Grown(close_up, kGap / 2)};
    const auto* note = session.interface.Find<DialogTask>();
    if (note && !note->Box().Empty()) keep_clear.push_back(Grown(note->Box(), kGap / 2));
    const auto fit = FitOverlay(narrow, AreasAround(close_up, play, kGap), keep_clear, kSmallest);
    if (fit) {
      size = narrow;
      placed_ = fit->box.Centre();
      scale_ = fit->scale;
    } else {
      // Only the shape needs undoing: size, placed_ and scale_ still hold the wide box's values.
      Shape(false);
    }
  }
  FrameGridSet(scene, "int_tutorial", {.size = size, .corner = kCorner});
  skin().SetPos(placed_).SetScale(scale_).SetInputRect(Rect::Around({}, size));

  // Just the label differs: the left button sends "yes" under either wording.
  const bool question = tip.key == "str_tutorial_question";
  scene["txt_int_tutorial_buttons_left"].SetText(question ? "str_int_tutorial_yes"
                                                          : "str_int_tutorial_ok");
  const TutorialSteps* steps = session.hud_handlers.tutorial;
  scene["obj_int_tutorial_buttons_center"].SetEnabled(!steps || !steps->tutorial_sp_skiped);
}

void TutorialBox::ArrowShow(const TutorialArrow& arrow) {
  arrows_.push_back(std::string(kArrowTemplate) + "_" + std::to_string(arrows_.size() + 1));
  const bool on_box = arrow.target.empty();
  const Obj sprite =
      scene.Copy(kArrowTemplate, arrows_.back(), on_box ? skin().name() : arrow.target);
  // An arrow on the box still points where the tip meant, wherever the box went.
  sprite.SetPos(on_box ? (arrow.pos + asked_ - placed_) / scale_ : arrow.pos)
      .SetAng(arrow.ang)
      .SetAlp(0)
      .FadeTo(1, kArrowFadeIn, Ease::kSmooth);
  // Reads the position and angle, so both must be set by now.
  ArrowAnim(sprite);
}

void TutorialBox::Hide() {
  if (phase_ != Phase::kOpen) return;
  phase_ = Phase::kHiding;
  for (const std::string& arrow : arrows_) {
    scene[arrow].FadeTo(0, SHOW_ANIM_TIME, Ease::kDecelerate);
  }
  skin().SetInput(false);
  // Holds clicks back during the fade, even for a tip that didn't block.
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

// More than a query: an open tip is answered with "yes" and true is returned; in any other phase
// nothing is sent.
bool TutorialBox::GetTutorialActive() {
  if (phase_ != Phase::kOpen) return false;
  MouseDown("yes");
  return true;
}

}  // namespace ashenveil
