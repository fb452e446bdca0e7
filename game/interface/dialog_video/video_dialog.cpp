/*
 * Slides two letterbox bars in around a cutscene, fades subtitles over it, and clears both away as
 * the dialog closes. Show stores the skip callback and hands the video to the base class through
 * Open; OnHiding starts the way out, and OnHidden wipes what is left once it is over. Subtitles
 * come as bus cues or by direct call, and both ways end in the same pair of fades, text and shade
 * together.
 */
#include "game/interface/dialog_video/video_dialog.h"

#include "game/interface/interface.h"
#include "game/rules/sounds.h"

namespace ashenveil {
namespace {

constexpr double kSubtitleFade = 0.3;
// From the middle of the screen.
constexpr double kTopBarIn = -368;
constexpr double kBottomBarIn = 369;
// Further out than either resting place, so both bars move outwards to leave.
constexpr double kBarOut = 400;

}  // namespace

void VideoDialog::Init() {
  CutsceneDialog::Init();
  Subscribe(Event_Video_Subtitle, [this](const Value& cue) {
    if (cue["show"].AsBool()) return ShowSubtitle(cue["text_id"].AsString());
    HideSubtitle();
  });
}

void VideoDialog::Show(const std::string& video, bool block, Callback skip, double skip_delay) {
  // A call that comes too early is dropped whole, its skip callback included.
  if (IsActive()) return;
  AllowSleep(false);
  skip_ = std::move(skip);
  Part("obj", "input").SetInput(block);
  session.interface.BBTHide();
  Open(video, skip_delay);
  SlideBars(kTopBarIn, kBottomBarIn);
}

bool VideoDialog::WaitsForPlayer() const {
  return CutsceneDialog::WaitsForPlayer() && Part("obj", "continue").visible();
}

void VideoDialog::Skip() {
  // The call runs on a copy, which stays valid even if skip_ is replaced on the way.
  const Callback skip = skip_;
  if (!skip) return;
  session.sounds.SoundVidStop();
  skip();
}

void VideoDialog::OnHiding() {
  HideSubtitle();
  session.sounds.SoundVoiceStop();
  SlideBars(-kBarOut, kBarOut);
}

void VideoDialog::OnHidden() {
  // A cue that came under the fade must not greet the next video.
  Part("txt", "subtitle").StopAnimations().SetAlp(0);
  Part("spr", "shade").StopAnimations().SetAlp(0);
  AllowSleep(true);
}

void VideoDialog::SlideBars(double top, double bottom) {
  Part("spr", "top").MoveTo({0, top}, SHOW_ANIM_TIME, Ease::kSmooth);
  Part("spr", "bot").MoveTo({0, bottom}, SHOW_ANIM_TIME, Ease::kSmooth);
}

void VideoDialog::ShowSubtitle(const std::string& key) {
  // A subtitle caught half faded, at alpha 0.5, needs only 0.15 of the 0.3 seconds to come back.
  FadeAtPace(Part("txt", "subtitle").SetText(key), 1, kSubtitleFade, Ease::kSmooth);
  FadeAtPace(Part("spr", "shade"), 1, kSubtitleFade, Ease::kSmooth);
}

void VideoDialog::HideSubtitle() {
  FadeAtPace(Part("txt", "subtitle"), 0, kSubtitleFade, Ease::kSmooth);
  FadeAtPace(Part("spr", "shade"), 0, kSubtitleFade, Ease::kSmooth);
}

void VideoDialog::AllowSleep(bool allowed) {
  if (!engine.platform.IsPhone()) return;
  engine.platform.Request("sleep", Value::Map({{"allowed", allowed}}));
}

}  // namespace ashenveil
