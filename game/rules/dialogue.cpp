/*
 * Runs one conversation at a time through three phases: idle, talking and closing. Start sets the
 * screen up and shows the first line, and each click on "continue" moves on by one through Show.
 * The closing step or a skip leads to DialogCharacterHide, whose fade ends in Finish. Scene
 * objects are found by names built from room_ and the conversation's name, so both must stay
 * unchanged until Finish has detached them.
 */
#include "game/rules/dialogue.h"

#include "engine/preload.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/locks.h"
#include "game/rules/music.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/hud_displays.h"
#include "game/shell/names.h"
#include "game/shell/room_switcher.h"

namespace ashenveil {
namespace {

constexpr double kFade = 0.3;
constexpr double kLipSyncFadeIn = 0.275;
constexpr char kClickSurface[] = "obj_int_dialog_character_input";
// The fades are timed apart from the dialogue root, which the story may delete or freeze.
constexpr char kFadeTimer[] = "tmr_dialog_character_fade";

}  // namespace

void Dialogue::Init() {
  engine.actions.Add("common_impl.DialogCharacterHide",
                     [this](const Value&) { DialogCharacterHide(); });
}

void Dialogue::Start(Conversation conversation) {
  if (phase_ == Phase::kTalking) return;
  // The previous talk is still fading. Its objects must be detached and line_ reset while
  // conversation_ and room_ still name them.
  if (phase_ == Phase::kClosing) Finish();
  phase_ = Phase::kTalking;
  conversation_ = std::move(conversation);
  room_ = GetObjectName(session.room.GetCurrent());

  session.text_display.BBTHide();
  session.story_display.DialogTaskHide(/*force=*/true);
  session.hud_handlers.InterfaceSetVisible(false);
  session.sounds.VolumeFadingOn();

  // The room is locked while the widget fades in, and the timer releases it.
  session.locks.LockRm(true);
  session.timers.StartTimer(kFadeTimer, kFade, [this] { session.locks.LockRm(false); });
  PreloadPictures(engine, Root().name());
  Root().AttachTo(session.room.GetCurrent()).SetAlp(0).FadeTo(1, kFade);
  scene[dialog_character_loc].SetAlp(1).FadeTo(0, kFade);
  scene.Maybe(kClickSurface).SetInput(true);
  Show();
}

void Dialogue::ContinueClick() {
  if (phase_ == Phase::kTalking) Show();
}

void Dialogue::Show() {
  ++line_;
  // In the room "rm_hall" the second line of "robert1" has the key "str_hall_robert1_2".
  answer_text = "str_" + room_ + "_" + conversation_.name + "_" + std::to_string(line_);
  // Set again for each line and before the hook, so a hook that clears it does so for its own
  // line.
  continue_visible = true;
  SwitchVoice();

  // The closing step has no text: the last line stays while the widget fades.
  const bool closing = line_ >= conversation_.max_number;
  if (!closing) session.story_display.DialogCharacterShow(conversation_.name);
  // The hook is copied because it may end this talk and start another, which would replace the
  // function while it runs.
  if (const auto hook = conversation_.SwitchFrase) hook(line_);
  if (closing) DialogCharacterHide();
}

void Dialogue::SwitchVoice() {
  const std::string previous = VoiceOf(line_ - 1);
  const std::string current = VoiceOf(line_);
  if (conversation_.voices.empty()) FreeLipSyncRoot();
  if (previous == current) return;
  if (!previous.empty()) EndVoice(previous);
  if (!current.empty()) BeginVoice(current);
}

void Dialogue::EndVoice(const std::string& voice) {
  const Obj video = LipSyncVideo(voice);
  if (!video.Exists()) return;
  session.sounds.SoundVoiceStop();
  // At the closing step the video stays opaque and fades with the whole widget; between lines it
  // fades out by itself.
  const double alpha = line_ >= conversation_.max_number ? 1 : 0;
  video.FadeTo(alpha, kFade, Ease::kAccelerate, [video] { video.Detach(); });
}

void Dialogue::BeginVoice(const std::string& voice) {
  const Obj video = LipSyncVideo(voice);
  const Obj lips = LipSyncRoot();
  if (video.Exists()) {
    video.AttachTo((lips.Exists() ? lips : Root()).name()).PlayVideo();
    // On the first line the widget is fading in already, so the video does not add a fade of its
    // own.
    if (line_ == 1) video.SetAlp(1);
    video.FadeTo(1, kLipSyncFadeIn, Ease::kDecelerate);
  } else if (lips.Exists()) {
    engine.trace.Warning("WARNING: Missing Lipsink >> " + Root().name() + " >> " + video.name());
    FreeLipSyncRoot();
  }
  session.sounds.SoundVoice(voice);
}

// Without a video to carry, the root no longer rides on the character's clip.
void Dialogue::FreeLipSyncRoot() { LipSyncRoot().AttachTo(Root().name()); }

void Dialogue::DialogCharacterHide() {
  // Makes a repeated call harmless, such as a skip while the widget is closing.
  if (phase_ != Phase::kTalking) return;
  phase_ = Phase::kClosing;
  session.sounds.SoundVoiceStop();
  session.sounds.VolumeFadingOff();
  session.music.SoundBackTheme();
  // The phase is already closing here, so the callback may call Start, which then finishes this
  // talk at once. The copy keeps the function alive while Start replaces conversation_.
  if (const Callback end = conversation_.func_end) end();
  if (phase_ != Phase::kClosing) return;  // it went straight on to another dialogue

  session.story_display.DialogCharacterHide();
  scene.Maybe(kClickSurface).SetInput(false);
  session.locks.LockRm(true);
  Root().SetAlp(1).FadeTo(0, kFade);
  session.timers.StartTimer(kFadeTimer, kFade, [this] { Finish(); });
  // The name is taken out as it is used, so each conversation has to set its own.
  scene[std::exchange(dialog_character_loc, "")].SetAlp(0).FadeTo(1, kFade);
  session.hud_handlers.InterfaceSetVisible(true);
}

void Dialogue::Finish() {
  Root().Detach();
  for (const std::string& voice : conversation_.voices) LipSyncVideo(voice).Detach();
  session.locks.LockRm(false);
  phase_ = Phase::kIdle;
  line_ = 0;
  answer_text.clear();
}

std::string Dialogue::VoiceOf(int line) const {
  const auto& voices = conversation_.voices;
  return line >= 1 && line <= std::ssize(voices) ? voices[line - 1] : "";
}

Obj Dialogue::Root() const { return scene.Maybe("dlg_" + room_ + "_" + conversation_.name); }

Obj Dialogue::LipSyncRoot() const { return scene.Maybe(Root().name() + "_lipsing_root"); }

Obj Dialogue::LipSyncVideo(const std::string& voice) const {
  // In the room "rm_hall" the voice "aud_robert1" belongs to the video "vid_hall_vid_robert1".
  return scene.Maybe("vid_" + room_ + "_" + ReplacePrefix(voice, "aud_", "vid_"));
}

}  // namespace ashenveil
