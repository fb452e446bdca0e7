#include "game/interface/blackbartext/black_bar_text.h"

#include <algorithm>
#include <utility>

#include "game/interface/dialog_widget.h"
#include "game/interface/interface.h"
#include "game/interface/tutorial/tutorial_box.h"
#include "game/rules/locks.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/frame_grid.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"

namespace ashenveil {
namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double HIDE_ANIM_TIME = 0.3;
constexpr double kLipSyncFade = 0.3;
constexpr double kVoiceGuard = 1;

// With its padding, the longest band just fits a narrow screen.
constexpr double kTextWidth = 940;
// A speaker's band stays clear of the close button of a close-up's frame below it.
constexpr double kPortraitWidth = 80;
constexpr double kPortraitHeight = 46;
constexpr Vec kPadding{70, 32};
constexpr Vec kCorner{40, 28};

constexpr char kText[] = "txt_int_blackbartext";
constexpr char kClickZone[] = "obj_int_blackbartext_transpanent";
constexpr char kPortraitHolder[] = "obj_int_blackbartext_character_root";

// Time enough to read a remark at a comfortable pace, and never longer than a moment's pause.
constexpr char kReadingTimer[] = "tmr_int_blackbartext_reading";
constexpr double kReadingStart = 1;
constexpr double kReadingPerWord = 0.25;
constexpr double kLongestReading = 6;
// A remark that waits looks this often whether the tips are over, and comes after two quiet looks:
// one tip follows another after a short pause.
constexpr char kTipWatch[] = "tmr_int_blackbartext_tips";
constexpr double kTipCheck = 0.25;
constexpr int kQuietLooks = 2;

std::string RemovalTimer(const std::string& video) { return "tmr_int_blackbartext_" + video; }

double ReadingTime(const std::string& words) {
  const auto gaps = std::ranges::count(words, ' ');
  return std::min(kReadingStart + kReadingPerWord * static_cast<double>(gaps + 1), kLongestReading);
}

}  // namespace

void BlackBarText::Init() {
  scene[kClickZone].OnDown([this] { Hide(); });
}

void BlackBarText::Show(const std::string& key, Speaker speaker) {
  if (speaker.bbt_character.empty() && TipIsUp()) {
    return WaitForTheTips({key, std::move(speaker)});
  }
  waiting_.reset();
  session.timers.Cancel(kTipWatch);
  current_ = {key, speaker};
  if (!shown_) return PutUp(key, speaker);
  HideAnim([this, key, speaker = std::move(speaker)] { PutUp(key, speaker); });
}

void BlackBarText::Hide() {
  session.timers.Cancel(kReadingTimer);
  session.timers.Cancel(kTipWatch);
  waiting_.reset();
  if (std::exchange(shown_, false)) HideAnim({});
}

void BlackBarText::GiveWayToTip() {
  if (!shown_ || !current_.speaker.bbt_character.empty()) return;
  const bool unread = IsBeingRead();
  Remark cut_short = current_;
  Hide();
  if (unread) WaitForTheTips(std::move(cut_short));
}

bool BlackBarText::HasTheFloor() const { return IsBeingRead() || waiting_.has_value(); }

bool BlackBarText::IsBeingRead() const { return session.timers.IsRunning(kReadingTimer); }

bool BlackBarText::TipIsUp() const {
  const auto* tip = session.interface.Find<TutorialBox>();
  return tip && tip->IsActive();
}

// Between two tips the game holds the player's input.
bool BlackBarText::TipsAreOver() const { return !TipIsUp() && !session.locks.IsBusy(); }

// Of several that wait, the last is shown.
void BlackBarText::WaitForTheTips(Remark remark) {
  Hide();
  waiting_ = std::move(remark);
  WatchTheTips(0);
}

void BlackBarText::WatchTheTips(int quiet_looks) {
  session.timers.StartTimer(kTipWatch, kTipCheck, [this, quiet_looks] {
    if (!waiting_) return;
    const int looks = TipsAreOver() ? quiet_looks + 1 : 0;
    if (looks < kQuietLooks) return WatchTheTips(looks);
    Remark remark = *std::exchange(waiting_, std::nullopt);
    Show(remark.key, std::move(remark.speaker));
  });
}

void BlackBarText::HideAnim(Callback end) {
  root().SetInput(false);
  FadeAtPace(skin(), 0, HIDE_ANIM_TIME, Ease::kSmooth, std::move(end));
  HideLipSink();
}

void BlackBarText::PutUp(const std::string& key, const Speaker& speaker) {
  shown_ = true;
  LayOutLine(key, speaker.bbt_character);
  session.timers.StartTimer(kReadingTimer, SHOW_ANIM_TIME + ReadingTime(scene[kText].ShownText()));
  if (!speaker.bbt_character.empty() && !speaker.bbt_voice.empty()) StartVoice(speaker);
  // A speaker can be cut short from the first word.
  root().SetInput(!lip_video_.empty());
  skin().SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, Ease::kSmooth, BeginShow());
}

void BlackBarText::LayOutLine(const std::string& key, const std::string& character) {
  for (const std::string& child : scene[kPortraitHolder].children()) scene[child].Detach();
  const Obj portrait = scene.Maybe("spr_int_blackbartext_character_" + character);
  portrait.AttachTo(kPortraitHolder);
  const Vec room = portrait.Exists() ? Vec{kPortraitWidth, kPortraitHeight} : Vec{};

  const Obj text = scene[kText];
  TextStyle style = text.props().style;
  style.width = kTextWidth - room.x;
  text.SetTextStyle(style).SetText(key).SetX(-room.x / 2);

  // The band hugs its line, so that it takes as few of the scene's clicks as it can.
  const Vec content{text.draw_width() + room.x, std::max(text.draw_height(), room.y)};
  const Vec size =
      FrameGridSet(scene, "int_blackbartext", {.size = content + kPadding, .corner = kCorner});
  scene[kPortraitHolder].SetX((size.x - kPadding.x / 2 - room.x) / 2);
  scene[kClickZone].SetInputRect(Rect::Around({}, size));
  skin().SetY(size.y / 2);
}

void BlackBarText::StartVoice(const Speaker& speaker) {
  const std::string guard = "tmr_int_blackbartext_voice_" + speaker.bbt_voice;
  const bool just_heard = session.timers.IsRunning(guard);
  session.timers.StartTimer(guard, kVoiceGuard);
  if (just_heard) return;

  voiced_ = speaker;
  StartLipSync();
  session.sounds.SoundVoice(ReplacePrefix(speaker.bbt_voice, "vid_", "aud_"));
}

void BlackBarText::StartLipSync() {
  const Navigation& navigation = session.navigation;
  const std::string& place =
      navigation.IsInSubRoom() ? navigation.GetCurrentSubRoom() : navigation.GetCurrentRoom();
  const Obj video = scene.Maybe("vid_" + GetObjectName(place) + "_" +
                                ReplacePrefix(voiced_.bbt_voice, "aud_", "vid_"));
  if (!video.Exists()) return;

  lip_video_ = video.name();
  session.timers.Cancel(RemovalTimer(lip_video_));
  video.AttachTo(place).FadeTo(1, kLipSyncFade, Ease::kDecelerate).PlayVideo([this] { Hide(); });
  scene.Maybe(voiced_.bbt_voice_vid_changer).FadeTo(0, kLipSyncFade, Ease::kAccelerate);
}

void BlackBarText::HideLipSink() {
  const Speaker speaker = std::exchange(voiced_, {});
  if (speaker.bbt_voice.empty()) return;
  session.sounds.SoundVoiceStop();
  if (lip_video_.empty()) return;

  const Obj video = scene.Maybe(std::exchange(lip_video_, ""));
  const Obj stand_in = scene.Maybe(speaker.bbt_voice_vid_changer);
  video.Pause().FadeTo(0, kLipSyncFade, Ease::kAccelerate);
  stand_in.FadeTo(1, kLipSyncFade, Ease::kDecelerate);
  // The fades freeze when their place closes, so a timer sees them through.
  session.timers.StartTimer(RemovalTimer(video.name()), kLipSyncFade, [video, stand_in] {
    video.Detach().Stop();
    stand_in.SetAlp(1);
  });
  if (stand_in.Exists() && speaker.bbt_voice_func_end) speaker.bbt_voice_func_end();
}

}  // namespace ashenveil
