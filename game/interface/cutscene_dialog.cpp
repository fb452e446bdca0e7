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
  // Kept decoded, so that the first frame it covers never waits for it.
  if (const Obj veil = scene.Maybe(VeilName()); veil.Exists()) {
    const std::vector<std::string> files = scene.PictureFiles(veil.name());
    engine.display.Preload(files);
    engine.display.Hold(files);
  }
  const Obj skip = Part("obj", "skip");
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
  const Vec size = label + Vec{2 * kLabelMargin, kLabelMargin};
  Part("obj", role).SetInputRect(Rect::Around({-label.x / 2, 0}, size));
}

void CutsceneDialog::Open(const std::string& subject, double skip_delay) {
  if (IsActive()) ReleaseSubject();
  phase_ = Phase::kOpening;
  subject_ = subject;
  PreloadPictures(engine, subject_);
  if (engine.platform.IsPhone()) engine.platform.Analytics(kAnalyticsOpened, subject_);
  scene.Maybe(subject_).SetZ(kSubjectLayer).AttachTo(root().name());

  WithdrawSkip();
  FitButton("skip");
  Part("obj", "skip").SetVisible(skip_delay <= 0).SetAlp(1);
  const auto opened = [this, skip_delay] {
    phase_ = Phase::kOpen;
    OfferSkip(skip_delay);
    OnOpened();
  };
  // A dialog with a veil opens on black and its subject comes up out of the dark in the same
  // time, so that the room and the subject never show through each other. The veil is whole from
  // the first frame: one that faded in would be faint, and might be drawn a frame or two late.
  // One that only frames what plays in the room fades in over it, as before.
  const Obj veil = scene.Maybe(VeilName());
  if (!veil.Exists() || !scene.Maybe(subject_).Exists()) {
    if (veil.Exists()) veil.StopAnimation(Channel::kAlp).SetAlp(0);
    root().Enable().SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, Ease::kSmooth, opened);
    return;
  }
  root().Enable().StopAnimation(Channel::kAlp).SetAlp(1);
  veil.StopAnimation(Channel::kAlp)
      .SetAlp(1)
      .FadeTo(0, SHOW_ANIM_TIME, Ease::kSmooth, [this, opened] {
        if (phase_ == Phase::kOpening) opened();
      });
}

std::string CutsceneDialog::VeilName() const { return "spr_" + root().name() + "_veil"; }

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
    OnHidden();
  });
}

void CutsceneDialog::ReleaseSubject() {
  // The story may have moved it on meanwhile.
  const Obj subject = scene.Maybe(subject_);
  if (subject.parent() == root().name()) subject.Detach();

  const bool skipped = std::exchange(skip_click_, false);
  if (!engine.platform.IsPhone()) return;
  engine.platform.Analytics(kAnalyticsClosed, subject_ + (skipped ? " yes" : " no"));
  if (subject.Exists()) engine.display.Unload(scene.PictureFiles(subject_));
}

}  // namespace ashenveil
