// The console, the option buttons, the frame-rate readout and the showing of the whole panel.
#include <fmt/format.h>

#include <vector>

#include "game/developer/panel/cheater.h"
#include "game/session.h"

namespace ashenveil {
namespace {

// Turns the text of the console field into checked calls of the action registry, and drives the
// panel's small switches. ConsoleDown and ReviewTextEditingDone both lead to ConsoleRun, which
// splits the line, checks each call and only then runs them in order. The switches flip a member,
// such as sound_is_on or onScreen, and push the new value to the engine or the scene.
constexpr double kFpsInterval = 0.2;
constexpr double kSoundOn = 0.7;

// A console line is one or more calls of the action registry, `module.Operation(literal, ...)`,
// each ended by a semicolon or the end of the line. Nothing in it ever becomes code: a line that
// names anything else is refused whole.
std::optional<std::vector<std::string>> SplitCalls(const std::string& line) {
  std::vector<std::string> calls;
  std::string call;
  bool quoted = false;
  for (size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (quoted && c == '\\' && at + 1 < line.size()) {
      call += c;
      call += line[++at];
      continue;
    }
    if (c == '"') quoted = !quoted;
    // Only a semicolon outside quotes splits, so a.B("x;y"); c.D() gives two calls, and the first
    // keeps its inner semicolon.
    if (c == ';' && !quoted) {
      calls.push_back(std::exchange(call, ""));
      continue;
    }
    call += c;
  }
  if (quoted) return std::nullopt;
  calls.push_back(call);
  // Blank pieces go first, so a trailing semicolon does no harm and the trimming below always
  // finds a character to keep.
  std::erase_if(calls, [](const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
  });
  for (std::string& text : calls) {
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t") + 1);
  }
  if (calls.empty()) return std::nullopt;
  return calls;
}

}  // namespace

void Cheater::ConsoleRun() {
  const std::string text = scene["ted_cheater_execute"].ShownText();
  const auto calls = SplitCalls(text);
  bool runnable = calls.has_value();
  if (calls) {
    // Every call is checked before the first one runs, so an unknown name late in the line cannot
    // leave the earlier calls done.
    for (const std::string& call : *calls) {
      const auto parsed = ParseAction(call);
      runnable = runnable && parsed && engine.actions.Has(parsed->name);
    }
  }
  if (!runnable) {
    engine.trace.Info("ERROR console can't execute '" + text + "'");
    return;
  }
  for (const std::string& call : *calls) engine.actions.Run(call);
}

void Cheater::ReviewTextEditingDone() {
  if (review_text_editing) return ReviewFinishNote();
  ConsoleRun();
}

void Cheater::ConsoleDown() {
  engine.trace.Info("ConsoleDown");
  ConsoleRun();
  engine.trace.Info("Code executed: " + scene["ted_cheater_execute"].ShownText());
}

void Cheater::ConsoleClearDown() {
  scene["ted_cheater_execute"].SetRawText("");
  engine.trace.Info("ConsoleClearDown");
}

void Cheater::ChangeMode() {
  is_ipad = !is_ipad;
  HeightChange();
}

void Cheater::SkipVideo() {
  const Obj dialog = scene.Maybe("int_dialog_video");
  if (!dialog.Exists() || !dialog.input()) return;
  const Obj skip = scene.Maybe("obj_int_dialog_video_skip");
  // Presses the button through its own handler; with no button or no handler the callback is empty
  // and nothing happens.
  if (Callback press = skip.Exists() ? skip.Handler(Slot::kDown) : Callback{}) press();
}

void Cheater::SoundOnOff() {
  sound_is_on = !sound_is_on;
  const double volume = sound_is_on ? kSoundOn : 0;
  for (const SoundChannel channel :
       {SoundChannel::kSfx, SoundChannel::kEnv, SoundChannel::kSoundtrack, SoundChannel::kVoice}) {
    engine.audio.SetVolume(channel, volume);
  }
}

void Cheater::ControlButtons(int mode, int skip, int sound) {
  const auto shade = [this](const char* name, int value) {
    // 0 gives half grey (0.5) and 1 gives full white (1.0); dividing by 2.0 avoids integer
    // division.
    const double part = value / 2.0 + 0.5;
    scene[name].SetColor({part, part, part});
  };
  shade("spr_cheater_mode_back", mode);
  shade("spr_cheater_skip_back", skip);
  shade("spr_cheater_sound_back", sound);
}

void Cheater::ShowFPS(bool on) {
  scene["txt_cheater_current_fps"].SetRawText(fmt::format(
      "fps: {:.1f}; draws: {};", engine.display.frames_per_second(), engine.display.draw_calls()));
  const Obj timer = scene["tmr_cheater_fps"];
  if (!on) {
    timer.StopTimer();
    return;
  }
  // Each reading starts the timer for the next, so the readout renews itself until ShowFPS(false)
  // stops the timer.
  timer.StartTimer(kFpsInterval, [this] { ShowFPS(true); });
}

void Cheater::HandleAltF1() {
  onScreen = !onScreen;
  scene["cheater"].SetVisible(onScreen).SetActive(onScreen).SetInput(onScreen);
}

}  // namespace ashenveil
