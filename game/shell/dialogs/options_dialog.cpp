// The options, and the notice that the screen mode is not what the player asked for.

#include <array>

#include "game/shell/dialogs/slider.h"
#include "game/shell/dialogs/standard_dialogs.h"
#include "game/shell/game.h"
#include "game/shell/hud_displays.h"
#include "game/shell/menu_actions.h"
#include "game/shell/room_switcher.h"
#include "game/shell/rule_services.h"
#include "game/shell/shell_events.h"

namespace ashenveil {
namespace {

// Lets the player change volumes, gamma and the display's switches, each taking effect at once,
// and saves them on closing. Opening reads the engine's present values into the sliders and lights
// and holds the game still; closing saves first and then releases what was held. A switch goes to
// the engine, whose event on the bus leads to OnScreenMode; if neither mode changed, that opens
// the notice, with its kind taken from changing_.
constexpr double kSliderWidth = 176;
constexpr double kSampleTime = 3;

// The name serves twice: "sfx" is the slider's part of the dialog and also ends the path of its
// sample, "reserved/aud_temp_sfx".
struct Volume {
  const char* slider;
  SoundChannel channel;
};
constexpr std::array<Volume, 4> kVolumes{{{"sfx", SoundChannel::kSfx},
                                          {"env", SoundChannel::kEnv},
                                          {"mus", SoundChannel::kSoundtrack},
                                          {"voc", SoundChannel::kVoice}}};

std::string SampleOf(Volume volume) {
  return std::string(SoundPath) + "reserved/aud_temp_" + volume.slider;
}

class OptionsDialog : public Dialog {
 public:
  explicit OptionsDialog(Session& owner) : Dialog(owner, "options") {}

  void Init() override {
    BindButtons({"left", "center", "right", "gamemode", "credits"});
    for (const char* check : {"fullscreen", "widescreen", "cursor", "perfmode"}) BindCheck(check);
    // The slider is a passing value. Bind copies what it needs into the handlers, which hold this
    // dialog and so rely on its outliving them.
    for (const Volume& volume : kVolumes) VolumeSlider(volume).Bind(session);
    GammaSlider().Bind(session);
    screen_mode_ = engine.bus.Subscribe(Event_Application_ToggleFullScreen,
                                        [this](const Value& result) { OnScreenMode(result); });
    // Covers an application that closes while the options are still open; after an ordinary
    // closing, Close has saved the settings already.
    closing_ = engine.bus.Subscribe(Event_Application_Closing, [this](const Value&) {
      if (session.dialogs.IsShown(name())) session.game.SaveSettings();
    });
  }

  // Opened from the "menu" or from the "game", which then stands still.
  void Open(const std::string& opener) override {
    const bool in_game = opener == "game";
    // The sliders show and save the player's own volumes, not those lowered under a speaker.
    session.sound_desk.VolumeFadingOff();
    // From the game, left goes back to the menu and right plays on. From the menu there is only
    // one way out, so one button is enough.
    ButtonsSet(in_game ? Buttons::kLeftAndRight : Buttons::kCenter);
    scene["txt_dialog_options_info"].SetTextParam(0, session.game.version());
    for (const Volume& volume : kVolumes) {
      VolumeSlider(volume).Place(scene, engine.audio.Volume(volume.channel));
    }
    GammaSlider().Place(scene, engine.display.gamma());
    CheckSet();

    if (in_game) engine.PauseLevel(true);
    session.touch.Scale(false);
    // The music plays on, so that its volume can be judged; only a video's sound must wait.
    const bool has_video = PauseVideo(true);
    engine.audio.PauseAll(has_video);
    // The credits cannot be opened over a video or a running dialogue, nor from the credits
    // themselves.
    const bool may_leave = !has_video && !session.dialogue_state.IsRunning();
    scene[Part("button_credits")].SetEnabled(may_leave &&
                                             session.room.GetCurrent() != "rm_credits");
  }

  void ButtonMouseDown(const std::string& button, const std::string& param) override {
    // The checks and the game mode leave the options open. Whatever gets past these two lines
    // closes them first, so the settings are saved and the pauses lifted before the credits or the
    // menu are asked for.
    if (button == "check") return CheckDown(param);
    if (button == "gamemode") return session.dialogs.DialogWindowShow("gamemode", "options");
    Close();
    if (button == "credits") session.menu.MenuCredits();
    if (button == "left") session.shell_events.ExitToMenu();
  }

  void Close() override {
    session.game.SaveProfiles();
    session.game.SaveSettings();
    Dialog::Close();
    // Lifted without asking who opened the dialog: after the "menu" the level had not been paused
    // from here.
    engine.PauseLevel(false);
    engine.audio.PauseAll(false);
    session.touch.Scale(true);
    PauseVideo(false);
  }

 private:
  // False when no video is showing.
  bool PauseVideo(bool paused) {
    // The name is asked for at each call, so Close resumes the video that is active then, not one
    // remembered from Open.
    const std::string video = session.story_display.GetDialogVideoActive();
    if (video.empty()) return false;
    scene[video].SetActive(!paused);
    return true;
  }

  Slider VolumeSlider(Volume volume) {
    return {.name = Part(volume.slider),
            .slider_width = kSliderWidth,
            .on_set = [this, volume](double part) { engine.audio.SetVolume(volume.channel, part); },
            .on_drag = [this, volume] { ScrollPlaySound(volume); },
            .on_drop = [this, volume] { ScrollStopSound(volume); }};
  }

  Slider GammaSlider() {
    return {Part("gamma"), kSliderWidth, [this](double part) { engine.display.SetGamma(part); }};
  }

  Obj SampleTimer() const { return scene["tmr_dialog_options_sample"]; }

  // While the handle is held the sample repeats, one play at a time.
  void ScrollPlaySound(Volume volume) {
    // Drags report at every tick, and a running timer means the sample is still being heard. When
    // kSampleTime is over the timer stops the sample, and the next tick may play it again. The one
    // timer serves all four volumes.
    if (SampleTimer().IsTimerRunning()) return;
    engine.audio.Play(SampleOf(volume), volume.channel, {});
    SampleTimer().StartTimer(kSampleTime, [this, volume] { ScrollStopSound(volume); });
  }

  void ScrollStopSound(Volume volume) {
    // A drop can come before the time is up. Left running, the timer would hold back the sample of
    // the next slider touched.
    SampleTimer().StopTimer();
    engine.audio.Stop(SampleOf(volume), 0);
  }

  void CheckDown(const std::string& check) {
    Display& display = engine.display;
    // Set only for the length of the engine's call, so that an event raised during it can tell
    // which switch was pressed. A refused "widescreen" then opens the notice as "wide"; a failed
    // change from anywhere else opens it as "full".
    changing_ = check;
    if (check == "fullscreen") engine.SetFullScreen(!display.full_screen());
    if (check == "widescreen") engine.SetWideScreen(!display.wide_screen());
    if (check == "cursor") display.SetSystemCursors(!display.system_cursors());
    if (check == "perfmode") display.SetPerformanceMode(!display.performance_mode());
    changing_.clear();
    // The cursor and performance switches have no event subscribed here, so their lights are
    // brought up to date by this call.
    CheckSet();
  }

  // The lights show what is, not what was asked for.
  void CheckSet() {
    SetCheckLight("fullscreen", engine.display.full_screen());
    SetCheckLight("widescreen", engine.display.wide_screen());
    // This light and the next are the reverse of the display's flags: they are lit while the flag
    // is off.
    SetCheckLight("cursor", !engine.display.system_cursors());
    SetCheckLight("perfmode", !engine.display.performance_mode());
  }

  void OnScreenMode(const Value& result) {
    CheckSet();
    const bool changed = result["togglefullscreen"].AsBool() || result["togglewidescreen"].AsBool();
    // One flag set is enough to count as a change. The lights above are corrected even when no
    // notice may be shown.
    if (changed || !session.menu.is_enabled_show_window) return;
    session.dialogs.DialogWindowShow("togglescreen", changing_ == "widescreen" ? "wide" : "full");
  }

  std::string changing_;  // the switch whose setting is being changed
  Subscription screen_mode_;
  Subscription closing_;
};

class ScreenModeNotice : public Dialog {
 public:
  explicit ScreenModeNotice(Session& owner) : Dialog(owner, "togglescreen") {}

  void Init() override { BindButtons({"center"}); }

  // Without a kind it is the first of the start-up checks, which go on when it closes.
  void Open(const std::string& kind) override {
    // An empty kind shows the fullscreen text, as "full" does, but closing it then leads on to the
    // sound device check. It is set at every opening, so a later notice from the options does not
    // repeat that check.
    at_start_ = kind.empty();
    scene["txt_dialog_togglescreen"].SetText(kind == "wide" ? "str_dialog_widescreen"
                                                            : "str_dialog_fullscreen");
  }

  void ButtonMouseDown(const std::string&, const std::string&) override { Close(); }

  void Close() override {
    Dialog::Close();
    if (at_start_) session.menu.SoundDeviceCheck();
  }

 private:
  bool at_start_ = false;
};

}  // namespace

std::unique_ptr<Dialog> MakeOptionsDialog(Session& session) {
  return std::make_unique<OptionsDialog>(session);
}

std::unique_ptr<Dialog> MakeScreenModeNotice(Session& session) {
  return std::make_unique<ScreenModeNotice>(session);
}

}  // namespace ashenveil
