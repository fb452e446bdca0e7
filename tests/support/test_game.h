#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "app/driver.h"
#include "game/levels/levels.h"
#include "tests/engine/temporary_folder.h"

namespace ashenveil {

// Notes what the game asks to hear.
class RecordedSounds : public Audio {
 public:
  struct Sound {
    std::string path;
    SoundChannel channel;
    Options options;
    bool stopped = false;
  };

  void Play(const std::string& path, SoundChannel channel, Options options) override;
  void Stop(const std::string& path, double fade_out) override;
  void StopAll(double fade_out) override;
  void PauseAll(bool paused) override { all_paused = paused; }
  bool HasDevice() const override { return has_device; }

  // `name` is a path or its last part: "aud_open_door".
  int TimesPlayed(const std::string& name) const;
  bool IsPlaying(const std::string& name) const;  // started, and not stopped since

  std::vector<Sound> played;
  bool all_paused = false;
  bool has_device = true;
};

// A headless game on a save folder of its own, played by the driver's commands (docs/driver.md).
// An error in the trace fails the test, unless the test expects it.
//
//   TestGame game(TestLevels());
//   game.Run("jump level get_coin\n click spr_yard_coin\n settle");
class TestGame {
 public:
  enum class Screen { kNone, kWindow };

  // Unless the options say otherwise, this is a developer build in test mode.
  explicit TestGame(LevelCatalog levels = AllLevels(),
                    Options options = {.developer = true, .drive = true},
                    Screen screen = Screen::kNone);
  ~TestGame();

  // One command a line; gives the last answer. A command that fails, fails the test and ends it.
  Value Run(const std::string& script,
            std::source_location caller = std::source_location::current());
  // Gives the answer of the first command that fails, or else the last one.
  Value Try(const std::string& script);
  // Calls into the game as a handler would, so that a level switch is carried out afterwards.
  void Do(const Callback& code) { engine().Run(code); }

  // Close is the window's close button; Kill is a power cut. Start launches the game again.
  void Close();
  void Kill();
  void Start();
  void Restart();
  // Runs the check as the game stands, then again after a restart and the script that comes back to
  // the place; a failure says which of the two it was.
  void AsPlayedAndAfterARestart(const std::string& back, const std::function<void()>& check);

  // From now on errors that contain this text are in order, and there must be one.
  void ExpectError(const std::string& text) { expected_errors_.push_back({text}); }
  // Takes the errors that nobody expects, in place of a failure.
  std::function<void(const std::string& line)> on_error;
  // Whether a line of the trace, of any level, contains this text.
  bool Traced(const std::string& text) const;

  // A level switch makes a new session, and a restart makes all of these anew.
  App& app() { return *app_; }
  Engine& engine() { return app_->engine(); }
  Scene& scene() { return engine().scene; }
  Game& game() { return app_->game(); }
  Session& session() { return game().session(); }
  RecordedSounds& sounds() { return *sounds_; }

  const std::string& save_folder() const { return options_.save_folder; }
  const std::string& documents_folder() const { return options_.documents_folder; }

 private:
  struct ExpectedError {
    std::string text;
    bool seen = false;
  };

  void Hear(Trace::Level level, const std::string& line);

  TemporaryFolder folder_;
  LevelCatalog levels_;
  Options options_;
  std::vector<std::string> traced_;
  std::vector<ExpectedError> expected_errors_;
  Trace trace_;
  std::unique_ptr<RecordedSounds> sounds_;
  std::unique_ptr<App> app_;
};

// The objects that the hint's sparkles are sent to while `ask` runs, in the order they were named.
std::vector<std::string> HintedObjects(Engine& engine, const Callback& ask);

}  // namespace ashenveil
