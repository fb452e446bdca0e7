#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "engine/engine.h"
#include "game/shell/game.h"

namespace ashenveil {

class DeveloperTools;
class Window;

// The devices, the engine and the game, put together. The program, the tests and the benchmarks
// all run one of these.
class App {
 public:
  // Starts the game. `audio`, if given, takes the place of the sound device. Throws
  // std::runtime_error when the assets or the display are missing.
  App(const Options& options, LevelCatalog levels, Trace& trace, Audio* audio = nullptr);
  ~App();

  // Plays in real time until the game closes.
  void Play();
  // One tick of a script's game time.
  void Tick();
  // Lets the window, if there is one, take its events and catch up with the game.
  void Refresh();
  [[nodiscard]] bool SaveScreenshot(const std::string& file);

  Engine& engine() { return engine_; }
  Game& game() { return game_; }
  DeveloperTools* developer_tools() { return developer_tools_.get(); }  // null in a player build
  Window* window();                                                     // null when headless

  Callback after_tick;  // for whoever watches a script play

 private:
  struct Machine;

  void AnswerScreenshotRequests(const Options& options);

  std::unique_ptr<Machine> machine_;
  Engine engine_;
  Game game_;
  std::unique_ptr<DeveloperTools> developer_tools_;
  std::optional<Subscription> screenshot_request_;
  int screenshots_taken_ = 0;
};

}  // namespace ashenveil
