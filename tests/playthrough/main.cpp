// Plays the story, or parts of it, by real input, and tells what went wrong: see docs/places.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <utility>

#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

struct Request {
  std::vector<std::string> places;
  std::string from;
  std::string to;
  std::string shots;
  uint64_t seed = 1;
  int width = 1024;
  bool restart = false;
  Player::Habits habits;
};

// One run of the program: it owns the game and the walkthrough, prints each event as it begins,
// and gathers the errors the game reports until the event is over.
class Outing {
 public:
  explicit Outing(const Request& request)
      : request_(request),
        game_(AllLevels(), {.config = {{"window.width", request.width}, {"window.height", 768}},
                            .seed = request.seed,
                            .developer = true,
                            .drive = true}),
        walk_(game_, request.habits) {
    game_.on_error = [this](const std::string& line) { fresh_errors_.push_back(line); };
    walk_.restarts = request.restart;
    walk_.before_event = [](const std::string& event) { fmt::print("{}\n", event); };
    walk_.after_event = [this](const std::string&) { ReportErrors(); };
    // Without a folder on_sight stays unset, and the player then also saves itself the pause it
    // makes for pictures in the middle of an action.
    if (request.shots.empty()) return;
    std::filesystem::create_directories(request.shots);
    walk_.player.on_sight = [this](const std::string& sight) { Shoot(sight); };
  }

  bool Go() {
    try {
      Play();
    } catch (const PlayerIsStuck& stuck) {
      if (!request_.shots.empty()) Shoot("stuck");
      ReportErrors();
      fmt::print("FAILED: {}\n", stuck.what());
      return false;
    }
    ReportErrors();
    // Expectations that failed during the walk count as well as the errors in the trace, so a
    // story played to its last event can still end in failure.
    const bool clean = error_count_ == 0 && !testing::UnitTest::GetInstance()->Failed();
    fmt::print("{}\n", clean ? "Played to the end, and clean." : "FAILED: errors in the trace");
    return clean;
  }

 private:
  void Play() {
    walk_.NewGame();
    EventList events = walk_.Stretch(request_.from, request_.to);
    if (!request_.places.empty()) {
      const EventList wanted = walk_.EventsOf(request_.places);
      // The stretch is filtered, rather than the wanted events played as they come, so the story's
      // order holds in whatever order the places were given.
      std::erase_if(events, [&](const auto& event) { return !std::ranges::count(wanted, event); });
    }
    ReportErrors();
    walk_.PlayWithJumps(events);
  }

  // Each one once, though every load says it again.
  void ReportErrors() {
    // The list is emptied as it is read, so the next call sees only newer errors; the set
    // remembers the older ones, and a repeated line is neither printed nor counted.
    for (const std::string& error : std::exchange(fresh_errors_, {})) {
      if (!reported_.insert(error).second) continue;
      fmt::print("  ERROR: {}\n", error);
      ++error_count_;
    }
  }

  void Shoot(const std::string& sight) {
    // The number goes up first and is padded, so files sort in the order they were taken: the
    // first in folder "out" may be "out/001_stuck.png".
    game_.Try(fmt::format("shot {}/{:03}_{}.png", request_.shots, ++shot_count_, sight));
  }

  Request request_;
  std::vector<std::string> fresh_errors_;
  std::set<std::string> reported_;
  int error_count_ = 0;
  int shot_count_ = 0;
  // Declared after the error list, so it is destroyed before it, and on_error never writes to a
  // list that is gone. The walkthrough holds on to the game and so must come later still.
  TestGame game_;
  Walkthrough walk_;
};

}  // namespace
}  // namespace ashenveil

int main(int argc, char** argv) {
  ashenveil::Request request;
  bool bonus = false;
  CLI::App app("Plays Ashenveil by real input, by default a new game. Run it from the root.");
  app.add_option("--place", request.places,
                 "Only the events of these locations, scenes, games or inv_complex_ items");
  app.add_option("--from", request.from, "Jump to this event first");
  app.add_option("--to", request.to, "Stop after this event");
  app.add_flag("--bonus", bonus, "Play the bonus chapter");
  app.add_option("--shots", request.shots, "Write screenshots into this folder");
  app.add_option("--width", request.width, "Of the screen, from 1024 to 1366");
  app.add_flag("--restart", request.restart, "Restart after every event, and compare");
  app.add_flag("--skip", request.habits.skips_puzzles, "Reset and skip the puzzles");
  app.add_flag("--skip-videos", request.habits.skips_videos, "Skip the videos");
  app.add_option("--seed", request.seed, "Seed the random numbers");
  CLI11_PARSE(app, argc, argv);
  if (bonus) request.habits.level = ashenveil::LevelId::kLevelExt;
  // Line buffering lets each event show as it begins, even when the output goes to a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  return ashenveil::Outing(request).Go() ? 0 : 1;
}
