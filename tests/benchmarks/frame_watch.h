#pragma once

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/playthrough/player.h"

namespace ashenveil {

// "VmRSS:" is what the process holds now, "VmHWM:" the most that it has held.
double Megabytes(std::string_view field);

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

// Draws a scripted game in its window, and times the frames: the game's own work in a tick, and the
// drawing. What the script and the driver think in between is left out. To get through hours of
// play it draws only the frames that bring a new picture or text, and keeps to real time only while
// pictures are being decoded.
class FrameWatch {
 public:
  struct Frame {
    double milliseconds = 0;      // of input, logic and drawing
    double cpu_milliseconds = 0;  // without waits for the disk, the decoder or a busy machine
    double drawing_milliseconds = 0;
    std::string place;
    std::string news;  // what it brought to the screen
  };

  explicit FrameWatch(Player& player);
  ~FrameWatch();

  // The longest first. Those that load a level are left out.
  std::vector<Frame> Frames() const;
  // Where the frame was drawn that took the process to its highest memory.
  const std::string& peak_place() const { return peak_place_; }

 private:
  void AfterTick();
  void Running(bool running);
  // How many pictures and texts are new in this place, and the largest; empty when there are none.
  std::string News(const std::string& place);

  Player& player_;
  App& app_;
  // Of the game's work since the last frame.
  double milliseconds_ = 0;
  double cpu_milliseconds_ = 0;
  Stopwatch running_since_;
  double cpu_running_since_ = 0;
  Stopwatch frame_time_;  // in all, for keeping to real time
  std::vector<Frame> frames_;
  std::string place_;
  std::set<std::string> drawn_;  // since the player came to this place
  bool was_loading_ = false;
  double peak_ = 0;  // megabytes
  std::string peak_place_;
};

}  // namespace ashenveil
