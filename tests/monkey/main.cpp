// Lets the monkey loose on the game, and tells what it broke: see docs/testing.md.

#include <fmt/format.h>

#include <limits>
#include <optional>

#include <CLI/CLI.hpp>

#include "built_from.h"
#include "tests/monkey/replay_visit.h"
#include "tests/monkey/visit.h"

namespace ashenveil {
namespace {

// Filled from the command line in main and only read by Run. With every_point or replays a visit's
// number is more than a seed: it also picks the event or the replay to start from.
struct Request {
  LevelId level = LevelId::kLevel;
  int first = 0;
  int step = 1;
  int64_t inputs = 1;
  int events_after = 4;
  bool narrate = false;
  bool every_point = false;
  bool replays = false;
  std::string shot;
};

struct Tally {
  int64_t inputs = 0;
  int64_t presses = 0;
  int visits = 0;
  int failures = 0;
};

// Either kind of visit, once it has gone.
template <class AnyVisit>
void Count(AnyVisit& visit, int number, const std::vector<std::string>& faults,
           const std::string& shot, Tally& tally) {
  ++tally.visits;
  // A visit without any input still counts as one, or Run's loop, which ends on this sum, could go
  // on for ever.
  tally.inputs += std::max<int64_t>(visit.monkey().inputs(), 1);
  tally.presses += visit.monkey().presses();
  fmt::print("visit {} at {}: {} inputs\n", number, visit.start(), visit.monkey().inputs());
  for (const std::string& fault : faults) {
    fmt::print("FAILED visit {} of {}: {}\n", number, kBuiltFrom, fault);
  }
  // Adds 0 or 1, so a visit with three faults is still one failed visit.
  tally.failures += !faults.empty();
  if (!shot.empty()) visit.game().Try("shot " + shot);
}

bool Run(const Request& request) {
  Tally tally;
  // Inputs are added up only after a visit, so the last one may overshoot the wanted number, and a
  // wanted number of 0 makes no visit. With --visit 3 and --step 4 the visits are 3, 7, 11 and so
  // on.
  for (int number = request.first; tally.inputs < request.inputs; number += request.step) {
    if (request.replays) {
      ReplayVisit visit(number, /*wraps=*/!request.every_point);
      if (request.narrate) visit.Narrate();
      const std::vector<std::string> faults = visit.Go();
      // Stands before Count, so that a number without a replay is not tallied as a visit.
      if (visit.start().empty()) break;  // past the last replay
      Count(visit, number, faults, request.shot, tally);
      continue;
    }
    Visit visit(request.level, number,
                request.every_point ? std::optional<size_t>(number) : std::nullopt);
    if (request.narrate) visit.Narrate();
    const std::vector<std::string> faults = visit.Go(request.events_after);
    if (request.every_point && visit.start().empty()) break;  // past the end of the story
    Count(visit, number, faults, request.shot, tally);
  }
  // A failure that does not come again may have been in other code: the line says which.
  fmt::print("{} inputs, {} of them presses; {} of {} visits failed, built from {}\n", tally.inputs,
             tally.presses, tally.failures, tally.visits, kBuiltFrom);
  // Expectations that failed through GoogleTest are not among the visits' faults, so they are
  // asked for separately.
  return tally.failures == 0 && !testing::UnitTest::GetInstance()->Failed();
}

}  // namespace
}  // namespace ashenveil

int main(int argc, char** argv) {
  ashenveil::Request request;
  bool bonus = false;
  CLI::App app("Mistreats Ashenveil with random input. Run it from the root.");
  app.add_option("--visit", request.first, "The number of the first visit, which is its seed")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--inputs", request.inputs, "Make further visits until there were so many inputs");
  app.add_option("--step", request.step, "From one visit's number to the next")
      ->check(CLI::PositiveNumber);
  app.add_option("--events", request.events_after, "How far the player goes on after each visit");
  app.add_flag("--bonus", bonus, "Visit the bonus chapter");
  app.add_flag("--replays", request.replays,
               "Visit the replays of the extras; visit N plays the N-th, counted over both tabs");
  app.add_flag("--every-point", request.every_point,
               "Visit N starts at the N-th event of the story, and there are visits until its end, "
               "whatever --inputs says");
  app.add_flag("--narrate", request.narrate, "Print every press, and what it hit");
  app.add_option("--shot", request.shot, "Write a screenshot of how the last visit ended");
  CLI11_PARSE(app, argc, argv);
  if (bonus) request.level = ashenveil::LevelId::kLevelExt;
  // The sum of inputs cannot reach this in practice, so the loop in Run ends by its break, at the
  // first visit with an empty start.
  if (request.every_point) request.inputs = std::numeric_limits<int64_t>::max();
  // Line by line even into a pipe or file, so that a crash in a later visit does not swallow the
  // lines printed before it. It must come before the first output to stdout.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  return ashenveil::Run(request) ? 0 : 1;
}
