/*
 * Measures and reshapes interleaved samples in place: gain, limiting, fades, mixing and looping.
 * Level and the two limiters read the peak afresh from the samples, so a gain applied after them
 * can lift the sound over kPeakLimit again. Sample indices are the frame times the channels plus
 * the channel, and cuts and offsets are made in whole frames so that the channels stay in step.
 */
#include "tools/bake/sound/audio.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace ashenveil::bake::sound {
namespace {

constexpr double kBassFollowing = 0.03;  // a one-pole split near 150 Hz
constexpr float kSilence = 0.002F;       // as a share of the peak
constexpr double kLimiterAhead = 0.005;

// An S-curve from 0 to 1, flat at both ends so that a fade has no kink. A length of 0 gives 1 at
// once, which means no fade.
float Ramp(size_t frame, size_t length) {
  if (frame >= length) return 1;
  const float x = static_cast<float>(frame) / static_cast<float>(length);
  return x * x * (3 - 2 * x);
}

}  // namespace

float Audio::Peak() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Running sums of energy give each window by one subtraction. A sound shorter than the window is
// still divided by the whole window, so 0.075 s of steady sound in a 0.15 s window reads about
// 0.71 of its own RMS.
double Audio::Loudness(double window_seconds) const {
  const size_t window = std::max<size_t>(1, ToFrames(window_seconds));
  std::vector<double> energy_before(Frames() + 1);
  double bass = 0;
  double loudest = 0;
  for (size_t frame = 0; frame < Frames(); ++frame) {
    double sample = 0;
    for (int channel = 0; channel < channels; ++channel) {
      sample += samples[frame * channels + channel] / channels;
    }
    bass += kBassFollowing * (sample - bass);
    energy_before[frame + 1] = energy_before[frame] + (sample - bass) * (sample - bass);
    const size_t first = frame + 1 - std::min(frame + 1, window);
    loudest = std::max(loudest, energy_before[frame + 1] - energy_before[first]);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

void Audio::Amplify(double gain) {
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

void Audio::Level(double loudness, double window_seconds) {
  const double now = Loudness(window_seconds);
  if (now > 0) Amplify(loudness / now);
  LimitPeak();
}

void Audio::LimitPeak() {
  const float peak = Peak();
  if (peak > kPeakLimit) Amplify(kPeakLimit / peak);
}

void Audio::SoftLimit(double deepest_db, bool loop, double release_seconds) {
  const size_t frames = Frames();
  if (frames == 0) return;
  const auto floor = static_cast<float>(std::pow(10, -deepest_db / 20));
  // At 6 dB the floor is about 0.5, so a peak of 2 would come down only to 1. The whole sound is
  // first scaled to a peak of about 1.6, which the floor then brings to 0.8.
  if (Peak() * floor > kPeakLimit) Amplify(kPeakLimit / (Peak() * floor));
  if (Peak() <= kPeakLimit) return;

  // The gain each frame needs, at least `floor`.
  std::vector<float> need(frames, 1);
  for (size_t frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      const float size = std::abs(samples[frame * channels + channel]);
      if (size > kPeakLimit) need[frame] = std::min(need[frame], kPeakLimit / size);
    }
  }
  // Every frame takes the least gain of the stretch ahead of it, then eases back up; the mean
  // over the stretch behind it is then no more than each frame needs. A loop runs twice round.
  const size_t ahead = std::min(frames, ToFrames(kLimiterAhead));
  const auto release = static_cast<float>(1 / (release_seconds * kSampleRate));
  const size_t laps = loop ? 2 : 1;
  const size_t total = laps * frames;
  // Past the end, a loop looks on into its own start, while a single sound repeats the need of its
  // last frame.
  const auto at = [&](size_t i) { return loop ? need[i % frames] : need[std::min(i, frames - 1)]; };
  std::vector<float> held(total);
  std::deque<size_t> least;  // frames ahead whose need rises along the deque
  float level = 1;
  for (size_t i = 0, next = 0; i < total; ++i) {
    // A sliding minimum: an older frame that needs no less gain than a newer one can't be the
    // least again and is dropped, so the front holds the least need from i to i + ahead.
    for (; next <= i + ahead; ++next) {
      while (!least.empty() && at(least.back()) >= at(next)) least.pop_back();
      least.push_back(next);
    }
    while (least.front() < i) least.pop_front();
    level = std::min(at(least.front()), level + (1 - level) * release);
    held[i] = level;
  }
  double sum = 0;
  std::vector<float> gain(frames);
  for (size_t i = 0; i < total; ++i) {
    sum += held[i];
    if (i >= ahead) sum -= held[i - ahead];
    const size_t count = std::min(i + 1, ahead);
    // Only the last lap is kept. In a loop its first frames average gains held at the end of the
    // lap before, which carries the limiting across the seam.
    if (i + frames >= total)
      gain[i % frames] = static_cast<float>(sum / static_cast<double>(count));
  }
  for (size_t frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel)
      samples[frame * channels + channel] *= gain[frame];
  }
  LimitPeak();  // the rounding of the mean
}

// Grows to fit the other sound but never shrinks. Samples are added index by index, so both need
// the same number of channels.
void Audio::Mix(const Audio& other, double at_seconds) {
  const size_t first = ToFrames(at_seconds) * channels;
  samples.resize(std::max(samples.size(), first + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[first + i] += other.samples[i];
}

void Audio::Fade(double in_seconds, double out_seconds) {
  const size_t frames = Frames();
  for (size_t i = 0; i < samples.size(); ++i) {
    const size_t frame = i / channels;
    samples[i] *=
        Ramp(frame, ToFrames(in_seconds)) * Ramp(frames - 1 - frame, ToFrames(out_seconds));
  }
}

void Audio::TrimSilentTail() {
  const float floor = Peak() * kSilence;
  size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
  // Rounds up to a whole frame: 5 samples left in stereo become 6.
  samples.resize((end + channels - 1) / channels * channels);
}

void Audio::FoldIntoLoop(double seconds) {
  const size_t size = ToFrames(seconds) * channels;
  // The modulo lets a tail longer than the loop wrap several times. A shorter sound is padded with
  // silence, and the length must come to at least one frame.
  for (size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
  samples.resize(size);
}

}  // namespace ashenveil::bake::sound
