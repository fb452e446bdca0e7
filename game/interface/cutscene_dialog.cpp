/*
 * Runs a cutscene window through its phases: opening, open, hiding and hidden. Open attaches the
 * subject to the root and fades the window in; Hide fades it out and releases the subject. The
 * phase advances when a fade ends, and the hooks OnOpened and OnHidden follow. The skip button
 * takes input only after the opening fade and any delay on top of it.
 */
#include "game/interface/cutscene_dialog.h"

#include <utility>

#include "engine/preload.h"
#include "game/shell/button.h"

namespace ashenveil {
namespace {

constexpr double kSkipAppearTime = 0.3;
constexpr double kSubjectLayer = -1000;
constexpr double kLabelMargin = 10;
constexpr int kAnalyticsOpened = 11;
constexpr int kAnalyticsClosed = 12;

}  // namespace

void CutsceneDialog::Init() {
  const Obj skip = Part("obj", "skip");
  // The resting place is kept so that WideScreenUpdate can add the margin to it afresh; adding to
  // the current x would push the button further with each update.
  skip_x_ = skip.pos().x;
  BindButton(session, {.name = skip.name(),
                       .on_press = [this] { SkipClick(); },
                       .glow = Part("txt", "skip_focus").name()});
}

void CutsceneDialog::WideScreenUpdate() {
  Part("obj", "skip").SetX(skip_x_ + engine.display.SideMargin());
}

Obj CutsceneDialog::Part(const std::string& prefix, const std::string& role) const {
  return scene[prefix + "_" + root().name() + "_" + role];
}

void CutsceneDialog::FitButton(const std::string& role) const {
  const Vec label = Part("txt", role).DrawBounds().Size();
  // A label of 100 by 30 gives an input area of 120 by 40.
  const Vec size = label + Vec{2 * kLabelMargin, kLabelMargin};
  Part("obj", role).SetInputRect(Rect::Around({-label.x / 2, 0}, size));
}

void CutsceneDialog::Open(const std::string& subject, double skip_delay) {
  // Has to run before subject_ is overwritten, since it detaches and reports the subject stored
  // there.
  if (IsActive()) ReleaseSubject();
  phase_ = Phase::kOpening;
  subject_ = subject;
  PreloadPictures(engine, subject_);
  if (engine.platform.IsPhone()) engine.platform.Analytics(kAnalyticsOpened, subject_);
  scene.Maybe(subject_).SetZ(kSubjectLayer).AttachTo(root().name());

  // Stops a timer left from an earlier opening, which could otherwise bring the button out before
  // its new delay is over.
  WithdrawSkip();
  FitButton("skip");
  // Without a delay the button fades in with the window, but it takes no press until OfferSkip
  // runs.
  Part("obj", "skip").SetVisible(skip_delay <= 0).SetAlp(1);
  root().Enable().SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, Ease::kSmooth, [this, skip_delay] {
    phase_ = Phase::kOpen;
    OfferSkip(skip_delay);
    OnOpened();
  });
}

void CutsceneDialog::OfferSkip(double delay) {
  const Obj skip = Part("obj", "skip");
  const Callback ready = [skip] { skip.SetInput(true); };
  if (delay <= 0) return ready();
  Part("tmr", "skip").StartTimer(delay, [skip, ready] {
    skip.Show().SetAlp(0).FadeTo(1, kSkipAppearTime, Ease::kSmooth, ready);
  });
}

void CutsceneDialog::WithdrawSkip() {
  Part("tmr", "skip").StopTimer();
  Part("obj", "skip").SetInput(false).StopAnimation(Channel::kAlp);
}

void CutsceneDialog::SkipClick() {
  if (!IsUp()) return;
  skip_click_ = true;
  Skip();
}

void CutsceneDialog::Hide() {
  if (!IsUp()) return;
  phase_ = Phase::kHiding;
  WithdrawSkip();
  OnHiding();
  root().FadeTo(0, SHOW_ANIM_TIME, Ease::kSmooth, [this] {
    phase_ = Phase::kHidden;
    root().Disable();
    ReleaseSubject();
    // Called last, so the hook finds the phase hidden, the root disabled and the old subject
    // released.
    OnHidden();
  });
}

void CutsceneDialog::ReleaseSubject() {
  // The story may have moved it on meanwhile.
  const Obj subject = scene.Maybe(subject_);
  if (subject.parent() == root().name()) subject.Detach();

  // Reset before the platform check, so that on every platform a skip counts for one subject only
  // and does not carry over to the next.
  const bool skipped = std::exchange(skip_click_, false);
  if (!engine.platform.IsPhone()) return;
  engine.platform.Analytics(kAnalyticsClosed, subject_ + (skipped ? " yes" : " no"));
  if (subject.Exists()) engine.display.Unload(scene.PictureFiles(subject_));
}

}  // namespace ashenveil
