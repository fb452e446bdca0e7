#include "tools/bake/sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace ashenveil::bake::sound {
namespace {

constexpr int kBlockSteps = 4;  // a block starts every 100 ms
constexpr double kRelativeGate = 10;
constexpr double kOffset = -0.691;

// A two-pole filter in direct form I.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// A shelf of about +4 dB above 1.7 kHz, for the head's own effect on what reaches the ear.
Biquad Shelf(int rate) {
  constexpr double kHz = 1681.974450955533;
  constexpr double kGainDb = 3.999843853973347;
  constexpr double kQ = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * kHz / rate);
  const double vh = std::pow(10, kGainDb / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / kQ + k * k;
  return {(vh + vb * k / kQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kQ + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

// Takes away what lies below about 40 Hz, which the ear hardly counts.
Biquad LowCut(int rate) {
  constexpr double kHz = 38.13547087602444;
  constexpr double kQ = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * kHz / rate);
  const double a0 = 1 + k / kQ + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

double ToLoudness(double power) {
  return power > 0 ? kOffset + 10 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

}  // namespace

// The game plays effects at 0.8, ambience at 0.6 and music at 0.5 by default, and a one-channel
// file on both speakers, 3 dB over its own measure. These targets put a place's mix near -18 LUFS:
// music about -18.5, its ambience some 5 LU under it, an effect standing out over both, and a
// film's track on the effects channel no louder than the menu's theme after it.
const LoudnessBand& BandOf(SoundKind kind) {
  static constexpr LoudnessBand kBands[] = {
      // A strike (tick, tap, click) reaches the lower part under the peak limit, on its ringing
      // body.
      {"effects", -19, -22.5, -15.5},       {"ambience beds", -22.5, -25, -20},
      {"ambience events", -24, -29, -20.5}, {"music", -12.5, -14, -11},
      {"film tracks", -17, -18.5, -15.5},
  };
  return kBands[static_cast<size_t>(kind)];
}

double IntegratedLoudness(const Audio& audio, int rate, double block_seconds) {
  const size_t frames = audio.Frames();
  const size_t step = std::max<size_t>(1, static_cast<size_t>(block_seconds * rate / kBlockSteps));
  const size_t block = step * kBlockSteps;

  // The weighted power of each 100 ms step, summed over the channels.
  std::vector<double> steps((std::max(frames, block) + step - 1) / step);
  for (int channel = 0; channel < audio.channels; ++channel) {
    Biquad shelf = Shelf(rate);
    Biquad low_cut = LowCut(rate);
    for (size_t frame = 0; frame < frames; ++frame) {
      const double x = low_cut(shelf(audio.samples[frame * audio.channels + channel]));
      steps[frame / step] += x * x;
    }
  }

  std::vector<double> blocks;
  for (size_t first = 0; first + kBlockSteps <= steps.size(); ++first) {
    double sum = 0;
    for (int i = 0; i < kBlockSteps; ++i) sum += steps[first + i];
    blocks.push_back(sum / static_cast<double>(block));
  }
  const auto gated_mean = [&](double floor) {
    double sum = 0;
    size_t count = 0;
    for (double power : blocks) {
      if (ToLoudness(power) > floor) sum += power, ++count;
    }
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
  };
  const double above_silence = gated_mean(kSilentLoudness);
  if (above_silence <= 0) return kSilentLoudness;
  const double loudness = ToLoudness(gated_mean(ToLoudness(above_silence) - kRelativeGate));
  return std::max(loudness, kSilentLoudness);
}

double LoudnessOf(const Audio& audio, SoundKind kind, int rate) {
  (void)kind;
  return IntegratedLoudness(audio, rate);
}

void Normalise(Audio& audio, double loudness, bool loop, Limiting limiting) {
  // Limiting takes a little off, so each further round comes nearer, until the peaks have been
  // held down by as much as the limiting allows in all.
  constexpr int kRounds = 6;
  constexpr double kNearEnough = 0.2;
  double allowed_db = limiting.deepest_db;
  for (int round = 0; round < kRounds; ++round) {
    const double now = IntegratedLoudness(audio, kSampleRate, limiting.block_seconds);
    if (now <= kSilentLoudness || std::abs(now - loudness) < kNearEnough) return;
    if (now < loudness && allowed_db <= 0) return;
    audio.Amplify(std::pow(10, (loudness - now) / 20));
    const double over_db = 20 * std::log10(std::max(audio.Peak(), kPeakLimit) / kPeakLimit);
    audio.SoftLimit(std::max(allowed_db, 0.0), loop, limiting.release_seconds);
    allowed_db -= over_db;
  }
}

}  // namespace ashenveil::bake::sound
