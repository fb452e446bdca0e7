/*
 * Runs an App from scripted commands and turns unexpected errors in its trace into test failures.
 * The trace, the folder and the expectations belong to TestGame and outlive each App, so they
 * carry over a restart, whereas Start makes the App and its sound recorder anew. Run builds on
 * Try, and Restart on Close and Start.
 */
#include "tests/support/test_game.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "game/shell/messages.h"

namespace ashenveil {
namespace {

// The slash keeps a name from matching the tail of a longer one: "door" fits "a/door" but not
// "a/open_door".
bool IsNamed(const RecordedSounds::Sound& sound, const std::string& name) {
  return sound.path == name || sound.path.ends_with("/" + name);
}

}  // namespace

void RecordedSounds::Play(const std::string& path, SoundChannel channel, Options options) {
  played.push_back({path, channel, options});
}

// Needs the full path, unlike the queries below. Entries stay in the list, so TimesPlayed still
// counts them, and a later Play adds a fresh one that is playing.
void RecordedSounds::Stop(const std::string& path, double /*fade_out*/) {
  for (Sound& sound : played) sound.stopped = sound.stopped || sound.path == path;
}

void RecordedSounds::StopAll(double /*fade_out*/) {
  for (Sound& sound : played) sound.stopped = true;
}

int RecordedSounds::TimesPlayed(const std::string& name) const {
  return static_cast<int>(
      std::ranges::count_if(played, [&](const Sound& sound) { return IsNamed(sound, name); }));
}

bool RecordedSounds::IsPlaying(const std::string& name) const {
  return std::ranges::any_of(
      played, [&](const Sound& sound) { return IsNamed(sound, name) && !sound.stopped; });
}

TestGame::TestGame(LevelCatalog levels, Options options, Screen screen)
    : levels_(std::move(levels)), options_(std::move(options)) {
  options_.headless = screen == Screen::kNone;
  options_.seed = options_.seed.value_or(1);
  options_.documents_folder = folder_ / "documents";
  if (options_.save_folder.empty()) options_.save_folder = folder_.path();
  // Set before Start, so that what the App traces while it is being made is heard too.
  trace_.SetSink([this](Trace::Level level, const std::string& line) { Hear(level, line); });
  Start();
}

TestGame::~TestGame() {
  // The App goes first, since an error traced as it is torn down may still meet an expectation.
  Kill();
  for (const auto& [text, seen] : expected_errors_) {
    EXPECT_TRUE(seen) << "expected an error in the trace: " << text;
  }
}

Value TestGame::Run(const std::string& script, std::source_location caller) {
  Value answer = Try(script);
  if (answer["ok"].AsBool(true)) return answer;
  const std::string complaint = answer["line"].AsString() + ": " + answer["error"].AsString();
  ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << complaint;
  // What follows would only fail in its wake. GoogleTest takes this as "reported already".
  throw testing::AssertionException(testing::TestPartResult(
      testing::TestPartResult::kFatalFailure, caller.file_name(), 0, complaint.c_str()));
}

Value TestGame::Try(const std::string& script) {
  Driver driver(*app_);
  Value last;
  std::istringstream lines(script);
  // An answer without "ok" counts as success, and so does the null that `last` starts as. A
  // command with a null answer leaves the one before it in place.
  for (std::string line; last["ok"].AsBool(true) && std::getline(lines, line);) {
    if (Value answer = driver.Run(line); !answer.IsNull()) last = std::move(answer);
    if (!last["ok"].AsBool(true)) last.Set("line", line);
  }
  return last;
}

void TestGame::Close() {
  if (app_) engine().Quit();
  Kill();
}

void TestGame::Kill() { app_.reset(); }

void TestGame::Start() {
  // The old App was given a plain pointer to the recorder that is about to be replaced, so it has
  // to go first.
  Kill();
  sounds_ = std::make_unique<RecordedSounds>();
  app_ = std::make_unique<App>(options_, levels_, trace_, sounds_.get());
}

void TestGame::Restart() {
  Close();
  Start();
}

void TestGame::AsPlayedAndAfterARestart(const std::string& back,
                                        const std::function<void()>& check) {
  for (const bool restarted : {false, true}) {
    if (restarted) {
      Restart();
      Run(back);
    }
    SCOPED_TRACE(restarted ? "after a restart" : "as played");
    check();
  }
}

bool TestGame::Traced(const std::string& text) const {
  return std::ranges::any_of(
      traced_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void TestGame::Hear(Trace::Level level, const std::string& line) {
  traced_.push_back(line);
  if (level != Trace::Level::kError) return;
  bool expected = false;
  for (ExpectedError& error : expected_errors_) {
    // The loop goes on after a match, so one line can meet several expectations.
    if (line.find(error.text) != std::string::npos) expected = error.seen = true;
  }
  if (expected) return;
  if (on_error) return on_error(line);
  ADD_FAILURE() << "error in the trace: " << line;
}

std::vector<std::string> HintedObjects(Engine& engine, const Callback& ask) {
  std::vector<std::string> objects;
  const auto listening = engine.bus.Subscribe(Command_Effect_ShowHoHint, [&](const Value& sent) {
    for (const Value& target : sent["hint"].items())
      objects.push_back(target["obj_name"].AsString());
  });
  ask();
  return objects;
}

}  // namespace ashenveil
