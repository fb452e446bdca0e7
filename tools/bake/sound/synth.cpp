#include "tools/bake/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace ashenveil::bake::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadiansPerHz = 2 * kPi / kSampleRate;
constexpr double kHighestHz = 11000;
// Envelopes and glides are worked out once for this many frames.
constexpr size_t kBlock = 16;
constexpr double kReverbSeconds = 1.6;

double Envelope(Shape shape, double progress) {
  switch (shape) {
    case Shape::kHit: return std::exp(-5 * progress) * (1 - progress);
    case Shape::kSwell: return std::sin(kPi * progress);
    case Shape::kHold: return std::min({1.0, progress * 10, (1 - progress) * 5});
    case Shape::kRise: return progress * progress * std::min(1.0, (1 - progress) * 10);
  }
  return 0;
}

// A state-variable band-pass filter, which stays stable while it is swept.
class Band {
 public:
  void Tune(double hz, double focus) {
    slope_ = std::tan(std::min(hz, kHighestHz) * kRadiansPerHz / 2);
    scale_ = 1 / (1 + slope_ * (slope_ + 1 / focus));
  }

  double Pass(double input) {
    const double band = scale_ * (band_ + slope_ * (input - low_));
    band_ = 2 * band - band_;
    low_ += 2 * slope_ * band;
    return band;
  }

 private:
  double slope_ = 0, scale_ = 0, band_ = 0, low_ = 0;
};

// Parallel damped echoes, smeared by two all-pass stages.
std::vector<float> Reverberation(const std::vector<float>& dry) {
  constexpr std::array<size_t, 6> kEchoes = {809, 937, 1051, 1187, 1327, 1493};
  constexpr std::array<size_t, 2> kSmears = {163, 401};
  constexpr float kFeedback = 0.82F;
  constexpr float kBrightness = 0.55F;
  constexpr float kSmear = 0.6F;
  std::vector<float> wet(dry.size());
  for (size_t delay : kEchoes) {
    std::vector<float> line(dry);
    float damped = 0;
    for (size_t i = delay; i < line.size(); ++i) {
      damped += kBrightness * (line[i - delay] - damped);
      line[i] += kFeedback * damped;
      wet[i] += damped / kEchoes.size();
    }
  }
  for (size_t delay : kSmears) {
    std::vector<float> line(wet);
    for (size_t i = delay; i < line.size(); ++i) {
      line[i] += kSmear * line[i - delay];
      wet[i] = line[i - delay] - kSmear * line[i];
    }
  }
  return wet;
}

}  // namespace

double Glide::At(double progress) const {
  return progress < 0.5 ? std::lerp(from_, middle_, 2 * progress)
                        : std::lerp(middle_, to_, 2 * progress - 1);
}

double KeyHz(double key) { return 440 * std::exp2((key - 69) / 12); }

// `wave(hz, progress)` tunes itself for a block and returns the source of that block's samples.
template <typename Wave>
void Synth::Add(const Stroke& stroke, Wave wave) {
  const size_t first = ToFrames(stroke.at);
  const size_t blocks = ToFrames(stroke.length) / kBlock + 2;
  track_.samples.resize(std::max(track_.samples.size(), first + blocks * kBlock));
  float* out = &track_.samples[first];
  double level = 0;
  for (size_t block = 0; block < blocks; ++block) {
    const double progress = static_cast<double>(block) / static_cast<double>(blocks - 1);
    const double tremble =
        0.6 + 0.4 * std::cos(2 * kPi * stroke.flutter * stroke.length * progress);
    const double step = (stroke.gain * tremble * Envelope(stroke.shape, progress) - level) / kBlock;
    auto next = wave(pitch_ * stroke.hz.At(progress), progress);
    for (size_t i = 0; i < kBlock; ++i, level += step) *out++ += static_cast<float>(level * next());
  }
}

void Synth::Tone(const Stroke& stroke) {
  if (pitch_ * stroke.hz.At(0) > kHighestHz) return;
  std::complex<double> phase = 1;
  Add(stroke, [&](double hz, double) {
    return [&phase, turn = std::polar(1.0, hz * kRadiansPerHz)] { return (phase *= turn).imag(); };
  });
}

void Synth::Noise(const Stroke& stroke, double focus) {
  // Two filters in a row: one alone lets through a hiss that tires the ear.
  Band first;
  Band second;
  Add(stroke, [&](double hz, double) {
    first.Tune(hz, focus);
    second.Tune(hz, focus);
    // A narrow or low band holds less energy; this keeps `gain` comparable with a tone's.
    const double makeup = std::sqrt(kSampleRate / (hz * focus)) / focus;
    return [&, makeup] { return makeup * second.Pass(first.Pass(Random(-0.7, 0.7))); };
  });
}

void Synth::Strike(Material material, const Stroke& stroke) {
  const double hz = stroke.hz.At(0);
  for (const Mode& mode : material) {
    Tone({stroke.at, stroke.length * mode.life, hz * mode.ratio, stroke.gain * mode.gain});
  }
  Noise({stroke.at, 0.012, std::min(hz * 4, 4000.0), stroke.gain * 0.5});
}

void Synth::Rasp(const Stroke& stroke, Glide resonance, double roughness) {
  constexpr double kUpperResonance = 2.3;
  Band lower;
  Band upper;
  double phase = 0;
  double haste = 1;
  Add(stroke, [&](double hz, double progress) {
    lower.Tune(pitch_ * resonance.At(progress), 6);
    upper.Tune(pitch_ * resonance.At(progress) * kUpperResonance, 8);
    return [&, hz] {
      const double step = haste * hz / kSampleRate;
      phase += step;
      double saw = 2 * phase - 1;
      if (phase >= 1) {
        phase -= std::floor(phase);
        // The drop falls between two samples; sharing it out keeps aliases down.
        saw = 1 - 2 * phase / step;
        haste = 1 + roughness * Random(-0.5, 0.5);
      }
      return lower.Pass(saw) + 0.6 * upper.Pass(saw);
    };
  });
}

void Synth::Scatter(double per_second, const std::function<void(double)>& play) {
  Repeat(per_second,
         [&](double at, int) { play(at + Random(0, std::min(length_, 1 / per_second))); });
}

void Synth::Repeat(double per_second, const std::function<void(double, int)>& play) {
  // A whole number of even steps, so that a loop keeps its beat across the seam.
  const int times = std::max(1, static_cast<int>(std::lround(per_second * length_)));
  for (int count = 0; count < times; ++count) play(length_ * count / times, count);
}

Audio Synth::Finish(double reverb) {
  track_.samples.resize(track_.samples.size() + ToFrames(kReverbSeconds));
  // An inaudible offset stops dying echoes from becoming denormal numbers, which are very slow.
  for (float& sample : track_.samples) sample += 1e-12F;
  Audio echo{.samples = Reverberation(track_.samples)};
  echo.Amplify(reverb);
  track_.Mix(echo, 0);
  return std::move(track_);
}

}  // namespace ashenveil::bake::sound
