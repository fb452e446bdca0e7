#pragma once

#include <functional>
#include <span>

#include "tools/bake/sound/audio.h"
#include "tools/bake/sound/dice.h"

namespace ashenveil::bake::sound {

// A frequency over the life of a sound: steady, from one to another, or by way of a third.
class Glide {
 public:
  Glide(double hz) : Glide(hz, hz, hz) {}  // NOLINT(google-explicit-constructor)
  Glide(double from, double to) : Glide(from, (from + to) / 2, to) {}
  Glide(double from, double middle, double to) : from_(from), middle_(middle), to_(to) {}
  double At(double progress) const;

 private:
  double from_, middle_, to_;
};

enum class Shape {
  kHit,    // starts at once and dies away
  kSwell,  // rises and falls; noises that overlap by half add up to an even bed
  kHold,   // level, with soft ends
  kRise,   // grows, then stops
};

// One gesture of a recipe. Times are in seconds.
struct Stroke {
  double at = 0;
  double length = 0.1;
  Glide hz = 440;
  double gain = 1;
  Shape shape = Shape::kHit;
  double flutter = 0;  // the rate at which it trembles, in Hz
};

// One way in which a struck body rings, relative to its lowest.
struct Mode {
  double ratio, gain, life;
};
using Material = std::span<const Mode>;

inline constexpr Mode kWood[] = {
    {1, 1, 1}, {1.58, .7, .7}, {2.57, .55, .5}, {4.2, .35, .3}, {6.9, .2, .2}};
inline constexpr Mode kStone[] = {
    {1, 1, 1}, {1.31, .9, .8}, {1.93, .8, .6}, {2.83, .6, .5}, {4.4, .4, .3}};
inline constexpr Mode kMetal[] = {{1, 1, 1},      {1.47, .7, .9}, {2.09, .6, .7},
                                  {2.56, .5, .6}, {3.83, .3, .4}, {5.4, .2, .3}};
inline constexpr Mode kGlass[] = {{1, 1, 1}, {1.004, .4, 1}, {2.32, .4, .6}, {4.25, .15, .3}};
inline constexpr Mode kChime[] = {{1, 1, 1}, {2, .12, .6}, {4, .14, .25}, {6.27, .05, .1}};
inline constexpr Mode kBronze[] = {{.5, .5, 1},   {1, 1, .8},  {1.003, .5, .8},  {1.19, .6, .6},
                                   {1.5, .3, .5}, {2, .6, .4}, {2.67, .25, .25}, {4.07, .15, .15}};
inline constexpr Mode kString[] = {{1, 1, 1},        {1.001, .4, 1},  {2.001, .7, .7},
                                   {3.004, .35, .5}, {4.01, .22, .4}, {5.02, .12, .3},
                                   {6.03, .07, .2},  {8.07, .03, .1}};

constexpr int kMiddleC = 60;
// The frequency of a key of the piano.
double KeyHz(double key);

// What a recipe plays on: it adds strokes to one mono track.
class Synth {
 public:
  // `pitch` multiplies every frequency; `length` is how long the recipe should go on.
  Synth(double pitch, double length, Dice dice) : pitch_(pitch), length_(length), dice_(dice) {}

  double length() const { return length_; }
  double Random(double low, double high) { return dice_.Between(low, high); }

  void Tone(const Stroke& stroke);
  // A band of noise around the stroke's frequency; the higher `focus`, the more it whistles.
  void Noise(const Stroke& stroke, double focus = 1);
  void Strike(Material material, const Stroke& stroke);
  // Pulses at the stroke's frequency through a resonant body: a throat, a hinge, a wing.
  // `roughness` (0 to 1) makes the pulses uneven.
  void Rasp(const Stroke& stroke, Glide resonance, double roughness);

  // Both call `play` about `per_second` times a second over the whole length.
  void Scatter(double per_second, const std::function<void(double at)>& play);
  void Repeat(double per_second, const std::function<void(double at, int count)>& play);

  // The track, with that share of a stone room's echo.
  Audio Finish(double reverb);

 private:
  template <typename Wave>
  void Add(const Stroke& stroke, Wave wave);

  double pitch_;
  double length_;
  Dice dice_;
  Audio track_;
};

}  // namespace ashenveil::bake::sound
