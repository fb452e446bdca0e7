// Measures the whole game for ./benchmark, which lays out what this prints: a line for each figure,
// with its name, amount, goal, unit and a remark between tabs. See docs/testing.md.

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <ranges>
#include <thread>

#include "game/frames/replays.h"
#include "game/levels/level/progress_names.h"
#include "game/levels/levelext/progress_names.h"
#include "game/rules/replay_names.h"
#include "game/shell/game.h"
#include "tests/benchmarks/frame_watch.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

constexpr int kNamedStalls = 10;
constexpr int kLoads = 9;
constexpr int kLevelSwitches = 20;
constexpr double kLongestStall = 33;  // milliseconds
constexpr double kLongestFrame = 25;  // of the game's own processor time, in milliseconds
constexpr double kMemoryNoise = 2;    // megabytes

// A player's build in a window of a common size.
Options PlayersOptions() { return {.config = {{"window.width", 1680}, {"window.height", 945}}}; }

// The chapter that is measured; the bonus chapter's figures say so in their names.
LevelId chapter = LevelId::kLevel;

void Report(std::string_view name, double amount, double goal, std::string_view unit,
            std::string_view remark = "") {
  const std::string_view whose = chapter == LevelId::kLevelExt ? ", bonus chapter" : "";
  fmt::print("{}{}\t{:.4g}\t{}\t{}\t{}\n", name, whose, amount, goal, unit, remark);
}

// Its last event, from just before the ending.
std::string LateEvent() {
  return chapter == LevelId::kLevelExt ? BonusChapterEvents().back() : MainChapterEvents().back();
}

std::string JumpToLateEvent() { return fmt::format("jump {} {}", ToString(chapter), LateEvent()); }

double Median(std::vector<double> numbers) {
  std::ranges::sort(numbers);
  return numbers.at(numbers.size() / 2);
}

void PlayWholeChapter(Walkthrough& walk) {
  walk.NewGame();
  walk.Play(walk.Stretch());
}

void MeasureLoad() {
  TestGame game(AllLevels(), PlayersOptions());
  game.Run(JumpToLateEvent());
  std::vector<double> loads;
  for (int i = 0; i < kLoads; ++i) {
    game.Restart();
    const Stopwatch load;
    game.Do([&] { game.game().Resume(chapter); });
    loads.push_back(load.Milliseconds());
  }
  Report("loading the chapter with a late save", Median(loads), 100, "ms");
}

void MeasureHeadlessPlay() {
  TestGame game(AllLevels(), PlayersOptions());
  Walkthrough walk(game, {.level = chapter});
  std::map<std::string, std::vector<double>> ticks;  // by place
  Stopwatch tick;
  game.app().after_tick = [&] {
    const double milliseconds = tick.Milliseconds();
    if (walk.player.InChapter()) ticks[walk.player.Place()].push_back(milliseconds);
    tick = {};
  };
  const Stopwatch whole;
  PlayWholeChapter(walk);
  Report("whole play-through, headless", whole.Milliseconds() / 1000, 10, "s",
         fmt::format("{} minutes of play", game.engine().ticks() / kTicksPerSecond / 60));

  const auto& [place, times] =
      *std::ranges::max_element(ticks, {}, [](const auto& entry) { return Median(entry.second); });
  Report("a logic tick in the busiest scene", Median(times), 0.2, "ms", place);
}

void MeasureDrawnPlay() {
  TestGame game(AllLevels(), PlayersOptions(), TestGame::Screen::kWindow);
  game.app().Refresh();
  const double at_launch = Megabytes("VmRSS:");
  Walkthrough walk(game, {.level = chapter});
  const FrameWatch watch(walk.player);
  PlayWholeChapter(walk);

  const std::vector<FrameWatch::Frame> frames = watch.Frames();
  const auto stalls = std::ranges::count_if(
      frames, [](const auto& frame) { return frame.milliseconds > kLongestStall; });
  Report("longest stall of the frame loop", frames.front().milliseconds, kLongestStall, "ms",
         fmt::format("{}; {} of {} frames above the goal", frames.front().place, stalls,
                     frames.size()));
  const auto& costliest =
      *std::ranges::max_element(frames, {}, &FrameWatch::Frame::cpu_milliseconds);
  Report("the same in processor time", costliest.cpu_milliseconds, kLongestFrame, "ms",
         costliest.place);
  Report("peak memory of the play-through, drawn", Megabytes("VmHWM:"), 220, "MB",
         fmt::format("{:.0f} MB at launch, with the graphics driver; reached in {}", at_launch,
                     watch.peak_place()));
  for (const FrameWatch::Frame& frame : frames | std::views::take(kNamedStalls)) {
    const std::string drawn = frame.news.empty() ? "and uploading ahead" : frame.news;
    Report("  a long frame", frame.milliseconds, kLongestStall, "ms",
           frame.drawing_milliseconds == 0 ? frame.place + ": nothing drawn"
                                           : fmt::format("{}: {:.0f} ms drawing {}", frame.place,
                                                         frame.drawing_milliseconds, drawn));
  }
}

// Every scene and mini-game that can be replayed, under its replay name.
std::vector<std::string> Replays(const LevelCatalog& catalog) {
  std::vector<std::string> rooms;
  for (const char* kind : {"ho_", "mg_"}) {
    for (const Replayed& replay : ReplaysOf(catalog, kind)) {
      if (replay.place->make) rooms.push_back(ReplayNameOf(replay.place->name));
    }
  }
  return rooms;
}

// Round and round from the chapter to a replay, as the extras start one, and to the menu. Each
// round replays another scene or mini-game, and both halves replay the same ones.
void MeasureGrowth() {
  TestGame game(AllLevels(), PlayersOptions(), TestGame::Screen::kWindow);
  game.Run(JumpToLateEvent());
  Player player(game, {.level = chapter});
  const FrameWatch watch(player);
  const std::vector<std::string> replays = Replays(game.game().catalog());
  if (replays.empty()) throw std::runtime_error("this build has nothing to replay");
  const auto memory_after_switches = [&] {
    for (int i = 0; i < kLevelSwitches; ++i) {
      const LevelId next = std::array{chapter, LevelId::kLevelScr, LevelId::kMenu}[i % 3];
      game.Do([&] {
        Game& shell = game.game();
        if (next == chapter) {
          shell.Resume(chapter);
        } else if (next == LevelId::kMenu) {
          shell.ReturnToMenu();
        } else {
          const std::string& room = replays.at(i / 3 % replays.size());
          shell.LevelSwitch(next, {.scene = room});
          shell.kx_global.MOD_MASTERSCR_GOTO_ROOM = room;
        }
      });
      game.Run("wait 1");
      if (game.game().level() != next) {
        throw std::runtime_error("the game did not switch to " + ToString(next));
      }
    }
    return Megabytes("VmRSS:");
  };
  const double warmed_up = memory_after_switches();
  Report("growth over 20 level switches, chapter to replay to menu",
         memory_after_switches() - warmed_up, kMemoryNoise, "MB",
         fmt::format("{:.0f} MB after the first 20", warmed_up));
}

// Of the whole process, all threads, as a system monitor sees it.
double CpuSeconds() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  // The name in brackets may hold spaces; the times of user and system are the 12th and 13th
  // fields after it.
  std::getline(stat, field, ')');
  for (int i = 0; i < 11; ++i) stat >> field;
  double user = 0;
  double system = 0;
  stat >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Plays in real time as a player's game does: the ticks that are due, then a frame, sixty times a
// second when the machine keeps up. Returns the count of frames: on a machine too busy to keep up
// the game draws fewer, and so uses less of it, which makes the processor's figure look better
// than it is.
int PlayInRealTime(TestGame& game, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto tick =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kTick));
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(seconds));
  int frames = 0;
  for (Clock::time_point next = Clock::now(), now = next; now < end; now = Clock::now()) {
    for (; next <= now; next += tick) game.app().Tick();
    game.app().Refresh();
    ++frames;
    std::this_thread::sleep_until(next);
  }
  return frames;
}

void MeasureAnimatedScreens() {
  constexpr double kSettling = 3;  // seconds
  constexpr double kMeasured = 10;
  constexpr double kAnimatedGoal = 60;  // percent of one core
  constexpr double kStillGoal = 2;
  const struct {
    const char* name;
    const char* script;
    double goal;
  } sights[] = {
      {"the menu", "jump level opn_park", kAnimatedGoal},
      {"a location with its ambience", "jump level opn_park", kAnimatedGoal},
      {"a hidden-object scene",
       "jump level win_ericsecrets\n call common.GotoRoom(\"ho_ericsecrets\")\n settle",
       kAnimatedGoal},
      {"a mini-game", "jump level win_clockmg\n call common.GotoRoom(\"mg_clockmg\")\n settle",
       kAnimatedGoal},
      {"a still screen, the game's options",
       "jump level win_clockmg\n click int_button_menu_impl\n settle", kStillGoal},
  };
  for (const auto& [name, script, goal] : sights) {
    TestGame game(AllLevels(), PlayersOptions(), TestGame::Screen::kWindow);
    game.Run(script);
    if (name == sights[0].name) {
      game.Do([&game] { game.game().ReturnToMenu(); });
      game.Run("settle");
    }
    PlayInRealTime(game, kSettling);
    const double before = CpuSeconds();
    const Stopwatch measured;
    const int frames = PlayInRealTime(game, kMeasured);
    const double seconds = measured.Milliseconds() / 1000;
    const double used = (CpuSeconds() - before) / seconds;
    Report(fmt::format("processor, {} in a window", name), used * 100, goal, "%",
           fmt::format("of one core, over 10 s at {:.0f} frames a second", frames / seconds));
  }
}

}  // namespace
}  // namespace ashenveil

// One measurement a process, so that none inherits another's memory.
int main(int argc, char** argv) {
  using namespace ashenveil;
  const std::map<std::string, void (*)()> measurements = {{"load", MeasureLoad},
                                                          {"headless", MeasureHeadlessPlay},
                                                          {"drawn", MeasureDrawnPlay},
                                                          {"growth", MeasureGrowth},
                                                          {"screens", MeasureAnimatedScreens}};
  const auto chosen = measurements.find(argc >= 2 ? argv[1] : "");
  const bool bonus = argc == 3 && std::string_view(argv[2]) == "bonus";
  if (chosen == measurements.end() || argc > 3 || (argc == 3 && !bonus)) {
    fmt::print(stderr, "usage: game_benchmark load|headless|drawn|growth|screens [bonus]\n");
    return 2;
  }
  if (bonus) chapter = LevelId::kLevelExt;
  try {
    chosen->second();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
  return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
