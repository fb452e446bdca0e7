/*
 * Turns sound files into voices and sums them into the blocks of samples that the sound device
 * asks for. Play adds a voice; Mix, on the device's thread, advances the voices, removes those
 * whose stream is gone and limits the sum. Stopping removes nothing itself: it sets a falling
 * slope or drops the stream, and the next Mix clears up. Speakers opens the device at the first
 * HasDevice, which Play asks before anything else.
 */
#include "engine/sdl/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace ashenveil {
namespace {

constexpr size_t kMostVoices = 48;
constexpr int kDeviceBufferSamples = 1024;
constexpr double kShortestFade = 0.005;  // a sound cut off dead would click

// The change of level per sample for a full fade. Zero seconds count as 0.005, which also keeps
// the division from failing.
double SlopeOver(double seconds) { return 1 / (std::max(seconds, kShortestFade) * kOutputRate); }

// Rounds off the peaks of many loud sounds at once instead of clipping them.
float Limited(float sample) {
  // Up to 0.8 a sample passes unchanged. Beyond that 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95,
  // and no sum gets past 1.
  constexpr float kKnee = 0.8f;
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Voice::FadeOut(double seconds) {
  // A silenced voice is not mixed, so its fade would never advance; it ends at once.
  if (Silenced() || level <= 0) stream.reset();
  // Scaled by the present level, so that a voice still at 0.5 takes the full time to reach zero.
  // The steeper slope wins: a later, longer stop does not slow a fade already under way.
  slope = std::min(slope, -level * SlopeOver(seconds));
}

void Mixer::Voice::AddTo(std::span<StereoSample> output, double channel_volume) {
  if (!stream || Silenced()) return;
  for (StereoSample& sum : output) {
    // The slope is added before the level is tested, or a fade in, which starts at 0, would end at
    // its first sample.
    level = std::min(level + slope, 1.0);
    const auto sample = level > 0 ? stream->Next() : std::nullopt;
    if (!sample) return stream.reset();
    const auto gain = static_cast<float>(level * volume * channel_volume);
    sum.left += sample->left * gain;
    sum.right += sample->right * gain;
  }
}

void Mixer::Play(const std::string& path, SoundChannel channel, Options options) {
  if (!HasDevice()) return;
  auto file = files_.Read(path + ".ogg");
  if (!file) return;
  Voice voice{path, channel, options.loop,
              SoundStream::Open(std::move(*file), options.loop, options.pitch),
              std::clamp(options.volume, 0.0, 1.0)};
  if (!voice.stream) return trace_.ErrorOnce("the sound " + path + " is damaged");
  if (options.fade_in > 0) {
    voice.level = 0;
    voice.slope = SlopeOver(options.fade_in);
  }
  // Taken only now, so that reading and opening the file does not hold up the device's thread.
  const std::lock_guard lock(mutex_);
  if (voices_.size() >= kMostVoices) {
    // New voices go to the back, so the first match is the oldest. If there is no effect that
    // plays just once, the oldest voice of any kind gives way.
    const auto oldest_effect = std::ranges::find_if(voices_, [](const Voice& other) {
      return other.channel == SoundChannel::kSfx && !other.loop;
    });
    voices_.erase(oldest_effect == voices_.end() ? voices_.begin() : oldest_effect);
  }
  voices_.push_back(std::move(voice));
}

void Mixer::Stop(const std::string& path, double fade_out) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (voice.path == path) voice.FadeOut(fade_out);
  }
}

void Mixer::Pause(const std::string& path, bool paused) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (voice.path == path) voice.paused = paused;
  }
}

void Mixer::PauseAll(bool paused) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) voice.held = paused;
}

void Mixer::StopAll(double fade_out) {
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) voice.FadeOut(fade_out);
}

void Mixer::SetVolume(SoundChannel channel, double volume) {
  const std::lock_guard lock(mutex_);
  Audio::SetVolume(channel, volume);
}

void Mixer::Mix(std::span<StereoSample> output) {
  // Voices only add to what is there, so the buffer must start silent.
  std::ranges::fill(output, StereoSample{});
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) voice.AddTo(output, Volume(voice.channel));
  std::erase_if(voices_, [](const Voice& voice) { return !voice.stream; });
  for (StereoSample& sample : output) sample = {Limited(sample.left), Limited(sample.right)};
}

Speakers::Speakers(const Files& files, Trace& trace) : Mixer(files, trace), trace_(trace) {
  has_sound_system_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!has_sound_system_) trace.Warning("there is no sound device; the game runs silent");
}

Speakers::~Speakers() {
  // After BeginClosing device_ is 0, and the other thread closes the device instead. That thread
  // must be done before the sound system is shut down.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (closer_.joinable()) closer_.join();
  if (has_sound_system_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speakers::HasDevice() const {
  if (!tried_) Open();
  return device_ != 0;
}

void Speakers::Open() const {
  tried_ = true;
  if (!has_sound_system_) return;
  SDL_AudioSpec format{};
  format.freq = kOutputRate;
  format.format = AUDIO_F32SYS;
  format.channels = 2;
  format.samples = kDeviceBufferSamples;
  // Cast to Mixer before it becomes a void pointer, because the callback casts it back to exactly
  // that type.
  format.userdata = static_cast<Mixer*>(const_cast<Speakers*>(this));
  format.callback = [](void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample)});
  };
  device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (device_ == 0) return trace_.Warning("there is no sound device; the game runs silent");
  // SDL opens a device paused; from here on Mix may run at any moment.
  Suspend(false);
}

void Speakers::Suspend(bool suspended) const {
  if (device_ != 0) SDL_PauseAudioDevice(device_, suspended);
}

void Speakers::BeginClosing() {
  tried_ = true;  // nothing opens it again
  if (device_ == 0 || closer_.joinable()) return;
  // With device_ at 0 HasDevice turns false, so Play returns early.
  closer_ = std::thread(SDL_CloseAudioDevice, std::exchange(device_, 0));
}

}  // namespace ashenveil
