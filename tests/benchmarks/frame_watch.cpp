/*
 * Hooks into the app's ticks and the engine's running signal to time a scripted game. Running adds
 * up the stretches in which the engine works, and AfterTick turns the sum into a frame, asks News
 * whether there is anything new to see, and draws if so. The hooks and the drawing share the two
 * millisecond counters, so the order of their resets matters.
 */
#include "tests/benchmarks/frame_watch.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <thread>

#include "engine/sdl/window.h"

namespace ashenveil {
namespace {

// A frame that brings nothing new to see is noted only if the game took longer than this.
constexpr double kWorthNoting = 1;  // milliseconds

// Counts the calling thread only, so work on other threads stays out. Only differences between two
// readings on the same thread mean anything.
double CpuMillisecondsOfThread() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

}  // namespace

// The field needs its colon, since whole words are compared. The number after it is in kB: 225280
// gives 220. An unknown field runs to the end of the file and gives 0.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

FrameWatch::FrameWatch(Player& player) : player_(player), app_(player.game().app()) {
  app_.after_tick = [this] { AfterTick(); };
  app_.engine().on_running = [this](bool running) { Running(running); };
}

// The hooks hold this, so they must not outlive the watch.
FrameWatch::~FrameWatch() {
  app_.after_tick = {};
  app_.engine().on_running = {};
}

std::vector<FrameWatch::Frame> FrameWatch::Frames() const {
  std::vector<Frame> frames = frames_;
  std::ranges::sort(frames, std::greater(), &Frame::milliseconds);
  return frames;
}

void FrameWatch::AfterTick() {
  const std::string place = player_.InChapter() ? player_.Place() : "";
  // True while the game stays in the chapter or stays out of it. It must be worked out before
  // News, which overwrites place_.
  const bool same_level = place.empty() == place_.empty();
  const std::string news = News(place);
  Frame frame{milliseconds_, cpu_milliseconds_, 0, place, news};
  milliseconds_ = cpu_milliseconds_ = 0;
  const bool draws = !news.empty() || was_loading_;
  if (draws) {
    const double cpu_before = CpuMillisecondsOfThread();
    const Stopwatch drawing;
    app_.Refresh();
    frame.drawing_milliseconds = drawing.Milliseconds();
    frame.milliseconds += frame.drawing_milliseconds;
    frame.cpu_milliseconds += CpuMillisecondsOfThread() - cpu_before;
    milliseconds_ = cpu_milliseconds_ = 0;  // the window's events, which are timed with the drawing
    if (const double peak = Megabytes("VmHWM:"); peak > peak_) {
      peak_ = peak;
      peak_place_ = place.empty() ? "the menu" : place;
    }
  }
  if (same_level && (draws || frame.milliseconds > kWorthNoting)) frames_.push_back(frame);
  was_loading_ = app_.window()->IsLoading();
  if (was_loading_) {
    // Sleeps for what is left of the tick; if it already took longer, the time is negative and the
    // sleep returns at once.
    std::this_thread::sleep_for(
        std::chrono::duration<double, std::milli>(1000 * kTick - frame_time_.Milliseconds()));
  }
  frame_time_ = {};
}

void FrameWatch::Running(bool running) {
  if (running) {
    running_since_ = {};
    cpu_running_since_ = CpuMillisecondsOfThread();
  } else {
    milliseconds_ += running_since_.Milliseconds();
    cpu_milliseconds_ += CpuMillisecondsOfThread() - cpu_running_since_;
  }
}

std::string FrameWatch::News(const std::string& place) {
  // A new place forgets what was drawn, so a picture seen before counts as new again.
  if (std::exchange(place_, place) != place) drawn_.clear();
  int texts = 0;
  std::vector<const Picture*> pictures;
  for (const DrawItem& item : DrawList(app_.engine())) {
    if (!drawn_.insert(item.picture ? item.picture->file : item.text).second) continue;
    if (item.picture) {
      pictures.push_back(item.picture);
    } else {
      ++texts;
    }
  }
  if (pictures.empty()) return texts == 0 ? "" : fmt::format("{} texts", texts);
  // Largest by area: 400x300 beats 1024x100. The return above keeps an empty list away from max,
  // which needs at least one element.
  const Picture* largest = std::ranges::max(
      pictures, {}, [](const Picture* picture) { return picture->bounds.w * picture->bounds.h; });
  return fmt::format("{} texts, {} pictures up to {:.0f}x{:.0f}", texts, pictures.size(),
                     largest->bounds.w, largest->bounds.h);
}

}  // namespace ashenveil
