/*
 * Plays a story told in pages, each a video with text and perhaps a speaker, and also runs timed
 * video subtitles and text typed letter by letter. FlashbackInit comes first, as the pages' object
 * names are built from flashback_; FlashbackShow then plays a page and preloads the next, and
 * FlashbackHide deletes the videos of the pages in played_. The subtitles and the typed text keep
 * their own state, in cue_count_ and typings_.
 */
#include "game/rules/flashbacks.h"

#include <utility>

#include "engine/preload.h"
#include "game/rules/locks.h"
#include "game/rules/music.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/hud_displays.h"
#include "game/shell/names.h"
#include "game/shell/room_switcher.h"

namespace ashenveil {
namespace {

constexpr char kCoverTimer[] = "tmr_common_impl_flashback";
constexpr double kDialogTime = 0.75;  // for the story dialog to come or go
constexpr double kSkipDelay = 0.5;
constexpr double kCrossFade = 0.5;

// The videos are half-size pictures, doubled. One that has ended drifts about, a little enlarged.
constexpr double kDriftScaleMin = 2.05;
constexpr double kDriftScaleMax = 2.15;
constexpr double kDriftTimeMin = 4;
constexpr double kDriftTimeMax = 5;
constexpr int kDriftReach = 25;

constexpr double kSpeakerGap = 110;  // from the Continue button
constexpr double kSpeakerY = 220;
constexpr double kSpeakerDepth = 33;

std::string CueTimer(const std::string& what, size_t cue) {
  return "tmr_video_subtitle_voc_" + what + "_" + std::to_string(cue + 1);
}

// The first bytes of a text, less a letter that they would cut in two.
std::string WholeLetters(const std::string& text, size_t length) {
  // In UTF-8 the later bytes of a letter have 10 as their top two bits. For a two-byte letter
  // followed by "!", a length of 1 steps back to 0 and gives an empty text, while a length of 2
  // gives the whole letter.
  const auto continues_letter = [](char byte) { return (byte & 0xc0) == 0x80; };
  while (length > 0 && length < text.size() && continues_letter(text[length])) --length;
  return text.substr(0, length);
}

}  // namespace

void Flashbacks::FlashbackInit(Flashback flashback) {
  flashback_ = std::move(flashback);
  played_.clear();
  vid_ended_ = false;
  session.text_display.BBTHide();
  PreloadStep(1);
}

// The first page cuts in at full opacity, and the later ones fade in from pictures decoded ahead.
void Flashbacks::PreloadStep(int step) {
  PreloadPictures(engine, StepVideo(step).name());
  if (!flashback_.lip_prefix.empty()) PreloadPictures(engine, SpeakerVideo(step).name());
}

void Flashbacks::FlashbackShow(int step, Callback on_continue) {
  // Input stays blocked until the story dialog has come in. The timer at the end then disables the
  // room behind it and lifts the block.
  session.locks.LockCustom(kFlashbackBlocker, true);
  session.music.SoundTheme("aud_flashback_mus", /*loop=*/true);
  session.story_display.DialogStoryShow(flashback_.obj_root,
                                        flashback_.str_prefix + std::to_string(step),
                                        std::move(on_continue), flashback_.func_end, kSkipDelay);

  // If the last video had played to its end, the new page fades in; otherwise it cuts in at once.
  // The exchange also clears the flag for the page that starts now.
  const double fade = std::exchange(vid_ended_, false) ? kCrossFade : 0;
  played_.push_back(step);
  PlayStepVideo(step, fade);
  if (!flashback_.lip_prefix.empty()) PlaySpeaker(step, fade);
  PreloadStep(step + 1);

  session.timers.StartTimer(kCoverTimer, kDialogTime, [this] {
    scene[session.room.GetCurrent()].Disable();
    session.locks.LockCustom(kFlashbackBlocker, false);
  });
}

void Flashbacks::FlashbackHide() {
  // Must come first: if the page was shown a moment ago, this timer would still disable the room
  // that is enabled below and lift the block too early.
  session.timers.Cancel(kCoverTimer);
  session.locks.LockCustom(kFlashbackBlocker, true);
  scene[session.room.GetCurrent()].Enable();
  session.story_display.DialogStoryHide();
  session.sounds.SoundVoiceStop();
  session.sounds.SoundVidStop();

  // The videos are collected now and not in the timer, because a new FlashbackInit in the meantime
  // would empty played_ and change the prefixes.
  std::vector<Obj> spent;
  for (const int step : played_) {
    spent.push_back(StepVideo(step));
    if (!flashback_.lip_prefix.empty()) spent.push_back(SpeakerVideo(step));
  }
  session.timers.StartTimer(kDialogTime, [this, spent] {
    for (const Obj& video : spent) video.Delete();
    session.locks.LockCustom(kFlashbackBlocker, false);
  });
}

void Flashbacks::PlayStepVideo(int step, double fade) {
  const Obj video = StepVideo(step);
  video.AttachTo(flashback_.obj_root)
      .SetAlp(0)
      .FadeTo(1, fade, Ease::kLinear, [previous = StepVideo(step - 1)] { previous.Detach(); })
      .PlayVideo([this, video] {
        // A finished video grows to the smallest drift scale within a second, and from there Drift
        // can take over.
        vid_ended_ = true;
        video.ScaleTo(kDriftScaleMin, 1, Ease::kLinear, [this, video] { Drift(video); });
      });
}

void Flashbacks::PlaySpeaker(int step, double fade) {
  const Obj speaker = SpeakerVideo(step);
  const Obj previous = SpeakerVideo(step - 1);
  speaker.SetPos({scene.Maybe("obj_int_dialog_story_continue").pos().x - kSpeakerGap, kSpeakerY})
      .SetZ(kSpeakerDepth)
      .AttachTo("obj_int_dialog_story")
      .PlayVideo()
      .SetAlp(0)
      .FadeTo(1, fade, Ease::kDecelerate);
  previous.FadeTo(0, fade, Ease::kAccelerate, [previous] { previous.Detach(); });

  // For the speaker "vid_hall_vid_anna_3_voc" the stem is "vid_hall_vid", and the voice becomes
  // "aud_anna_3_voc".
  const std::string video_stem = "vid_" + NamePiece(speaker.name(), 1) + "_vid";
  session.sounds.SoundVoice(ReplacePrefix(speaker.name(), video_stem, "aud"));
}

void Flashbacks::Drift(const Obj& video) {
  Random& random = engine.random;
  const double seconds = random.Real(kDriftTimeMin, kDriftTimeMax);
  const Vec offset{random.Int(-kDriftReach, kDriftReach), random.Int(-kDriftReach, kDriftReach)};
  // Scaling and moving last equally long, so the callback on the move alone is enough to start the
  // next drift.
  video.ScaleTo(random.Real(kDriftScaleMin, kDriftScaleMax), seconds, Ease::kSmooth)
      .MoveTo(kFieldCentre + offset, seconds, Ease::kSmooth, [this, video] { Drift(video); });
}

Obj Flashbacks::StepVideo(int step) const {
  return scene.Maybe(flashback_.vid_prefix + std::to_string(step));
}

Obj Flashbacks::SpeakerVideo(int step) const {
  // Speaker videos may be numbered apart from the pages: with a difference of 4, page 1 uses
  // number 5.
  const int number = step + flashback_.aud_count_dif;
  return scene.Maybe(flashback_.lip_prefix + std::to_string(number) + "_voc");
}

void Flashbacks::VideoSubtitleVocStart(const std::vector<VoiceCue>& cues) {
  // Timers are named by cue index, so a shorter new list would otherwise leave the later timers of
  // the old one running.
  VideoSubtitleVocStop();
  cue_count_ = cues.size();
  for (size_t i = 0; i < cues.size(); ++i) {
    const VoiceCue& cue = cues[i];
    // The cue is captured by copy, as the caller's list may be gone when the timer fires. All
    // delays count from this call, not from the cue before.
    session.timers.StartTimer(CueTimer("show", i), cue.show, [this, cue] {
      if (!cue.text_id.empty()) session.story_display.DialogVideoSubtitleShow(cue.text_id);
      if (!cue.voice.empty()) session.sounds.SoundVoice(cue.voice);
    });
    if (!cue.hide) continue;
    session.timers.StartTimer(CueTimer("hide", i), *cue.hide,
                              [this] { session.story_display.DialogVideoSubtitleHide(); });
  }
}

void Flashbacks::VideoSubtitleVocStop() {
  // Cancels what is still to come; a subtitle already on screen and a voice already playing are
  // left alone.
  for (size_t i = 0; i < cue_count_; ++i) {
    session.timers.Cancel(CueTimer("show", i));
    session.timers.Cancel(CueTimer("hide", i));
  }
  cue_count_ = 0;
}

void Flashbacks::PrintText(const std::string& object, const std::string& text_id, double seconds,
                           Callback end) {
  typings_[object] = {text_id, seconds, std::move(end)};
  scene.Create("tmr_" + object, Kind::kTimer, object).SetInput(false);
  Type(object, 1);
}

// Length counts bytes, and each byte gets an equal share of the time: 20 bytes in 2 seconds make a
// tick of 0.1. A two-byte letter takes two ticks and appears on the second.
void Flashbacks::Type(const std::string& object, size_t length) {
  const Typing& typing = typings_.at(object);
  const std::string text = engine.strings.Get(typing.text_id);
  // An empty text ends here on the first call, before its size is used as a divisor below.
  if (length > text.size()) return ShowText(object);
  scene[object].SetRawText(WholeLetters(text, length)).SetInput(false);
  scene["tmr_" + object].StartTimer(typing.time / static_cast<double>(text.size()),
                                    [this, object, length] { Type(object, length + 1); });
}

void Flashbacks::ShowText(const std::string& object) {
  // The entry is taken out before the callback runs, so the callback may start typing on the same
  // object again. A second call finds no entry and returns, and a call made midway shows the full
  // text at once.
  const auto entry = typings_.extract(object);
  if (!entry) return;
  scene["tmr_" + object].Delete();
  scene[object].SetText(entry.mapped().text_id);
  if (entry.mapped().func_end) entry.mapped().func_end();
}

}  // namespace ashenveil
