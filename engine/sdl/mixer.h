#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/devices.h"
#include "engine/files.h"
#include "engine/sdl/sound_stream.h"
#include "engine/trace.h"

namespace ashenveil {

// Sums all that plays. The sound device's thread calls Mix; the game calls the rest.
class Mixer : public Audio {
 public:
  Mixer(const Files& files, Trace& trace) : files_(files), trace_(trace) {}

  void Play(const std::string& path, SoundChannel channel, Options options) override;
  void Stop(const std::string& path, double fade_out) override;
  void Pause(const std::string& path, bool paused) override;
  // Holds the plays that exist now; a dialog over the paused game can still click.
  void PauseAll(bool paused) override;
  void StopAll(double fade_out) override;
  void SetVolume(SoundChannel channel, double volume) override;

  void Mix(std::span<StereoSample> output);

 private:
  struct Voice {
    bool Silenced() const { return paused || held; }
    void FadeOut(double seconds);
    void AddTo(std::span<StereoSample> output, double channel_volume);

    std::string path;
    SoundChannel channel = SoundChannel::kSfx;
    bool loop = false;
    std::unique_ptr<SoundStream> stream;  // null once it is over
    double volume = 1;                    // its own, under the channel's
    double level = 1;
    double slope = 0;  // of the level, a sample
    bool paused = false;
    bool held = false;  // by PauseAll
  };

  const Files& files_;
  Trace& trace_;
  std::mutex mutex_;  // guards the voices and the volumes
  std::vector<Voice> voices_;
};

// A mixer on the machine's sound device. Without one it plays nothing.
//
// The device opens when the game first asks for it, and not before the first frame: a device
// that has played must be given time to play out at the end, which costs a launch that shows a
// picture and closes as much as the opening itself.
class Speakers : public Mixer {
 public:
  Speakers(const Files& files, Trace& trace);
  ~Speakers() override;

  bool HasDevice() const override;
  // Stops the device itself, whatever the game has paused or not.
  void Suspend(bool suspended) const;
  // Lets go of the device on another thread, since that waits while the device plays out what it
  // was given; the rest of the game closes meanwhile. Nothing sounds after this.
  void BeginClosing();

 private:
  void Open() const;

  Trace& trace_;
  bool has_sound_system_ = false;
  mutable bool tried_ = false;  // to open the device
  mutable uint32_t device_ = 0;
  std::thread closer_;
};

}  // namespace ashenveil
