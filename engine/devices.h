#pragma once

// What the engine asks of the machine it runs on. engine/sdl has the real ones; the base classes
// are what a run without a window or a sound device uses.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/value.h"

namespace ashenveil {

enum class SoundChannel { kSfx, kEnv, kSoundtrack, kVoice };

// Sounds are named by resource path, without ".ogg". A missing file is not an error here.
class Audio {
 public:
  struct Options {
    bool loop = false;
    double fade_in = 0;
    double pitch = 1;   // a factor of the speed, and so of the pitch
    double volume = 1;  // under the channel's
  };

  virtual ~Audio() = default;
  virtual bool HasDevice() const { return true; }
  // One path may play several times at once; a stop takes only the plays that exist then.
  virtual void Play(const std::string& /*path*/, SoundChannel, Options) {}
  virtual void Stop(const std::string& /*path*/, double /*fade_out*/) {}
  virtual void Pause(const std::string& /*path*/, bool /*paused*/) {}
  virtual void PauseAll(bool /*paused*/) {}
  // Every play fades out over that time; the next level's sounds may start meanwhile.
  virtual void StopAll(double /*fade_out*/) {}
  virtual void SetVolume(SoundChannel channel, double volume) {
    volumes_[static_cast<size_t>(channel)] = volume;
  }
  double Volume(SoundChannel channel) const { return volumes_[static_cast<size_t>(channel)]; }

 private:
  std::array<double, 4> volumes_{0.8, 0.6, 0.5, 0.8};
};

class Display {
 public:
  virtual ~Display() = default;

  // In pixels.
  virtual Vec ScreenSize() const { return {kFieldWidth, kFieldHeight}; }
  // How many field units are seen across: 1024, or with wide screen on up to 1366.
  double ApplicationWidth() const;
  // How far the seen field reaches beyond x = 0 and x = 1024.
  double SideMargin() const { return (ApplicationWidth() - kFieldWidth) / 2; }

  // False when the screen refused. The game asks through the Engine, which tells the bus.
  virtual bool SetFullScreen(bool on) {
    full_screen_ = on;
    return true;
  }
  void SetWideScreen(bool on) { wide_screen_ = on; }
  void SetGamma(double gamma) { gamma_ = gamma; }  // from 0 to 1; 0.5 leaves pictures as they are
  void SetPerformanceMode(bool on) { performance_mode_ = on; }  // draws every other frame
  bool performance_mode() const { return performance_mode_; }
  virtual bool ForcedFullScreen() const { return false; }
  bool full_screen() const { return full_screen_; }
  bool wide_screen() const { return wide_screen_; }
  double gamma() const { return gamma_; }

  // A cursor is a picture whose origin is the hot spot; an empty path hides the pointer.
  virtual void LoadCursor(int /*id*/, const std::string& /*picture*/, int /*system_cursor*/) {}
  virtual void SetCursor(int id) { cursor_ = id; }
  virtual void SetSystemCursors(bool on) { system_cursors_ = on; }
  int cursor() const { return cursor_; }
  bool system_cursors() const { return system_cursors_; }

  // How fast the screen is drawn, for the developer's readout: frames a second over the last
  // second, and the pictures and texts of the last frame. Both 0 where nothing is drawn.
  void ReportFrames(double per_second, int draws) {
    frames_per_second_ = per_second;
    draw_calls_ = draws;
  }
  double frames_per_second() const { return frames_per_second_; }
  int draw_calls() const { return draw_calls_; }

  // Pictures load when first drawn. These let a room switch decode ahead and free behind.
  virtual void Preload(const std::vector<std::string>& /*files*/) {}
  virtual void Unload(const std::vector<std::string>& /*files*/) {}

 private:
  bool full_screen_ = false;
  bool wide_screen_ = true;
  double gamma_ = 0.5;
  bool performance_mode_ = false;
  int cursor_ = 0;
  bool system_cursors_ = false;
  double frames_per_second_ = 0;
  int draw_calls_ = 0;
};

// Device services. The base class does nothing and answers as a desktop would.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual std::string Name() const { return "linux"; }  // or "ios", "android"
  bool IsPhone() const { return Name() == "ios" || Name() == "android"; }
  virtual bool IsTablet() const { return false; }
  virtual std::string Language() const { return "en"; }
  virtual std::string ExpansionState() const { return "ready"; }  // or "download", "error"

  virtual bool HasConsent() const { return true; }
  virtual void SetConsent(bool /*given*/) {}
  virtual void Analytics(int /*event*/, const std::string& /*text*/) {}
  // Any other request to the phone's side of the game, with its answer.
  virtual Value Request(const std::string& /*name*/, const Value& /*params*/ = {}) { return {}; }

  virtual void OpenPage(const std::string& /*address*/) {}  // an empty address opens nothing
  // Writes a new file below the user's documents folder, never over an existing one; gives its
  // path.
  virtual std::optional<std::string> ExportDocument(const std::string& /*relative_path*/,
                                                    std::string_view /*bytes*/) {
    return std::nullopt;
  }
};

}  // namespace ashenveil
