#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/actions.h"
#include "engine/assets.h"
#include "engine/bus.h"
#include "engine/config.h"
#include "engine/devices.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/messages.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/strings.h"
#include "engine/trace.h"

namespace ashenveil {

inline constexpr int kTicksPerSecond = 60;
inline constexpr double kTick = 1.0 / kTicksPerSecond;

// Everything the game stands on. It knows no game, and never reads the wall clock.
class Engine {
 public:
  struct Devices {
    Audio& audio;
    Display& display;
    Fonts& fonts;
    Platform& platform;
  };

  // Reads the asset index and the configuration, where there are any.
  Engine(Files& files, Trace& trace, Devices devices);
  ~Engine();

  // One sixtieth of a game second.
  void Tick();
  int64_t ticks() const { return ticks_; }

  // Runs game code. An exception is traced and sent as the script-error message, and the game goes
  // on. Whoever calls into the game from outside does it through here, so that a level switch
  // asked for on the way is carried out afterwards.
  void Run(const Callback& code);
  // Told as the outermost Run starts (true) and as it ends, for whoever times the game's own work.
  std::function<void(bool running)> on_running;

  // Once the running handler has returned: runs `leave`, drops all objects, actions, drags and
  // sounds, lifts the pause, and runs `start` with `level_loading` set.
  void SwitchLevel(Callback leave, Callback start);
  bool level_loading() const { return level_loading_; }
  bool switch_pending() const { return static_cast<bool>(start_); }

  // Freezes the level and all sound, and tells the bus.
  void PauseLevel(bool paused);

  // These change the display and tell the bus how it went.
  void SetFullScreen(bool on);
  void SetWideScreen(bool on);

  // Volumes, screen modes, gamma and the cursor choice, kept for all profiles.
  void LoadSettings();
  bool SaveSettings();

  // Sends the closing message, once. The main loop ends when it sees `closing`.
  void Quit();
  bool closing() const { return closing_; }

  Files& files;
  Trace& trace;
  Audio& audio;
  Display& display;
  Fonts& fonts;
  Platform& platform;

  bool developer = false;  // developer keys and tools are on
  bool test_mode = false;  // a script plays: missing sounds are errors
  double speed = 1;        // game seconds to a second of real time: a developer's time warp
  Config config;
  Random random;
  Assets assets;
  Strings strings{*this};
  Bus bus;
  Actions actions;
  Input input{*this};
  Scene scene{*this};

 private:
  void Guarded(const Callback& code);
  void CarryOutSwitch();
  void AnnounceScreenMode(bool full_changed, bool wide_changed);

  int64_t ticks_ = 0;
  int depth_ = 0;
  bool reporting_ = false;
  bool level_loading_ = false;
  bool closing_ = false;
  Callback leave_;
  Callback start_;
};

}  // namespace ashenveil
