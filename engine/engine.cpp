/*
 * Runs the game's code and keeps it going when a handler throws. Ticks, level switches, pauses and
 * screen changes all pass through Run, which counts how deep it is nested. A switch asked for
 * inside a handler waits until the outermost one is done, and then CarryOutSwitch swaps the
 * levels.
 */
#include "engine/engine.h"

#include <exception>

#include "engine/world.h"

namespace ashenveil {
namespace {

constexpr double kLevelSwitchFade = 0.5;

}  // namespace

Engine::Engine(Files& file_layer, Trace& debug_trace, Devices devices)
    : files(file_layer),
      trace(debug_trace),
      audio(devices.audio),
      display(devices.display),
      fonts(devices.fonts),
      platform(devices.platform) {
  if (const auto bytes = files.Read("assets/index.bin")) {
    auto index = DecodeIndex(*bytes);
    // A damaged index is traced and replaced by an empty one, so that start-up goes on.
    if (!index) trace.Error("damaged assets/index.bin");
    assets.Add(std::move(index).value_or(AssetIndex{}));
  }
  if (const auto text = files.Read("assets/config.json")) {
    auto tree = Value::Parse(*text);
    if (!tree) trace.Error("damaged assets/config.json");
    config.Replace(std::move(tree).value_or(Value{}));
  }
}

Engine::~Engine() = default;

void Engine::Tick() {
  ++ticks_;
  // Two runs rather than one: called from outside, a switch that the world asks for is done before
  // input ticks.
  Run([this] { scene.world().Tick(); });
  Run([this] { input.Tick(); });
}

// The switch sits in a loop because `start` may itself ask for another one.
void Engine::Run(const Callback& code) {
  if (depth_++ == 0 && on_running) on_running(true);
  Guarded(code);
  while (depth_ == 1 && start_) CarryOutSwitch();
  if (--depth_ == 0 && on_running) on_running(false);
}

void Engine::Guarded(const Callback& code) {
  if (!code) return;
  try {
    code();
  } catch (const std::exception& error) {
    trace.Error(std::string("a handler failed: ") + error.what());
    // A handler of the error message may fail too. That is traced but not sent, or the two could
    // go round forever.
    if (std::exchange(reporting_, true)) return;
    Guarded([&] {
      bus.Send(Event_qorEngine_ScriptHub_Script_Error, Value::Map({{"error", error.what()}}));
    });
    reporting_ = false;
  }
}

void Engine::SwitchLevel(Callback leave, Callback start) {
  Run([&] {
    leave_ = std::move(leave);
    start_ = std::move(start);
  });
}

void Engine::CarryOutSwitch() {
  // Both callbacks are taken out before they run, so a switch that either asks for is kept for
  // Run's next round.
  const Callback start = std::exchange(start_, {});
  Guarded(std::exchange(leave_, {}));
  input.Reset();
  scene.world().Reset();
  actions.Clear();
  // The old level's sounds die away under the next one's black screen, which lifts over as long;
  // what a pause held is dropped at once.
  audio.StopAll(kLevelSwitchFade);
  audio.PauseAll(false);

  level_loading_ = true;
  Guarded(start);
  level_loading_ = false;
}

void Engine::PauseLevel(bool paused) {
  if (scene.level_paused() == paused) return;
  scene.SetLevelPaused(paused);
  audio.PauseAll(paused);
  Run([&] { bus.Send(Event_Level_Pause, Value::Map({{"pause", paused}})); });
}

void Engine::SetFullScreen(bool on) { AnnounceScreenMode(display.SetFullScreen(on), false); }

void Engine::SetWideScreen(bool on) {
  display.SetWideScreen(on);
  AnnounceScreenMode(false, true);
}

void Engine::AnnounceScreenMode(bool full_changed, bool wide_changed) {
  Run([&] {
    bus.Send(Event_Application_Relayout);
    bus.Send(Event_Application_ToggleFullScreen,
             Value::Map({{"togglefullscreen", full_changed}, {"togglewidescreen", wide_changed}}));
  });
}

void Engine::Quit() {
  // Set before the message goes out, so a handler that calls Quit again does nothing.
  if (std::exchange(closing_, true)) return;
  Run([this] { bus.Send(Event_Application_Closing); });
}

}  // namespace ashenveil
