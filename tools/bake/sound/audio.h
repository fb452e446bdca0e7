#pragma once

#include <cstddef>
#include <vector>

namespace ashenveil::bake::sound {

constexpr int kSampleRate = 32000;
// Leaves room for the overshoot of lossy coding.
constexpr float kPeakLimit = 0.8F;

constexpr size_t ToFrames(double seconds) {
  return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

// Interleaved samples at kSampleRate.
struct Audio {
  int channels = 1;
  std::vector<float> samples;

  size_t Frames() const { return samples.size() / channels; }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  float Peak() const;
  // The RMS of the loudest stretch of that length, without the deep bass the ear hardly counts.
  double Loudness(double window_seconds) const;

  void Amplify(double gain);
  // Brings the sound to that loudness, or as near as kPeakLimit allows.
  void Level(double loudness, double window_seconds);
  void LimitPeak();
  // Holds the peaks to kPeakLimit by turning the gain down just before them and slowly up after,
  // by no more than `deepest_db`; what needs more is scaled down as a whole. A loop is limited
  // round its seam.
  void SoftLimit(double deepest_db, bool loop, double release_seconds);
  void Mix(const Audio& other, double at_seconds);
  void Fade(double in_seconds, double out_seconds);
  void TrimSilentTail();
  // Cuts to that length and lays what rang on over the start, so that the ends meet.
  void FoldIntoLoop(double seconds);
};

}  // namespace ashenveil::bake::sound
