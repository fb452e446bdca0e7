// The air of a place. Strokes that run past the end of a loop are laid over its start.

#include "tools/bake/sound/recipes.h"

namespace ashenveil::bake::sound {
namespace {

using enum Shape;

// How long one lasts inside an effect; in a loop it fills the loop.
constexpr double kTextureSeconds = 4;

// Endless noise, from swells that overlap by half. `gusts` (0 to 1) is how much they differ.
void Bed(Synth& s, double hz, double gain, double focus, double gusts) {
  // About one swell for 3 seconds, and at least one, so the division below is never by zero. At 4
  // seconds there are 2 swells with a step of 2.
  const int swells = static_cast<int>(s.length() / 3) + 1;
  const double step = s.length() / swells;
  for (int i = 0; i < swells; ++i) {
    // With `gusts` at 1 this runs from 0.4 to 1.6, and with 0 it is 1. One draw moves both pitch
    // and gain, so a stronger gust is also higher.
    const double strength = 1 + gusts * s.Random(-0.6, 0.6);
    // The last swell starts one step before the end and lasts two, so half of it overhangs and
    // covers the first swell's rise when looped.
    s.Noise({i * step, 2 * step, {hz, hz * strength, hz}, gain * strength, kSwell}, focus);
  }
}

void Wind(Synth& s) {
  Bed(s, 300, 1, 0.9, 0.8);
  Bed(s, 640, 0.3, 9, 0.7);
}

void Night(Synth& s) {
  Bed(s, 260, 0.5, 0.8, 0.5);
  for (double hz : {3500.0, 4050.0}) {
    s.Scatter(s.Random(0.8, 1.3), [&](double at) {
      s.Tone({at, 0.2, hz, s.Random(0.06, 0.2), kSwell, 27});
    });
  }
  s.Scatter(0.04, [&](double at) { OwlCall(s, at, 0.5); });
}

void Birds(Synth& s) {
  Bed(s, 500, 0.1, 0.7, 0.4);
  s.Scatter(0.55, [&](double at) { BirdCall(s, at, s.Random(0.15, 0.8)); });
}

void Forest(Synth& s) {
  Bed(s, 330, 0.7, 0.8, 0.6);
  Bed(s, 2300, 0.16, 0.8, 1);
  s.Scatter(0.16, [&](double at) { BirdCall(s, at, s.Random(0.15, 0.4)); });
  s.Scatter(0.08, [&](double at) { Groan(s, at, 1.4, 0.3); });
}

void River(Synth& s) {
  Bed(s, 450, 0.6, 0.7, 0.15);
  Bed(s, 1700, 0.3, 0.7, 0.2);
  // A droplet here lasts about 0.09 seconds on average, so some four sound at once and blur into a
  // stream.
  s.Scatter(45, [&](double at) { Droplet(s, at, s.Random(300, 1400), s.Random(0.05, 0.55)); });
}

void Rain(Synth& s) {
  Bed(s, 2600, 0.5, 0.6, 0.15);
  Bed(s, 500, 0.3, 0.6, 0.2);
  Crackle(s, 60, 1.2);
}

void Hearth(Synth& s) {
  Bed(s, 170, 0.7, 0.8, 0.4);
  Bed(s, 1500, 0.07, 0.7, 0.6);
  // Many small crackles, then a second layer of rare ones three times as loud.
  Crackle(s, 14, 1);
  Crackle(s, 1.3, 3);
}

void Room(Synth& s) {
  Bed(s, 150, 0.7, 0.9, 0.3);
  Bed(s, 430, 0.15, 5, 0.7);
  s.Scatter(0.08, [&](double at) { Groan(s, at, s.Random(0.6, 1.2), 0.3); });
}

void Cave(Synth& s) {
  Bed(s, 130, 0.6, 3, 0.3);
  Bed(s, 310, 0.25, 10, 0.2);
  s.Scatter(0.6, [&](double at) { Droplet(s, at, s.Random(650, 1500), s.Random(0.4, 1.6)); });
}

void Clock(Synth& s) {
  s.Repeat(1, [&](double at, int count) {
    s.Strike(kWood, {at, 0.07, count % 2 ? 640.0 : 790.0, 1.5});
  });
  Bed(s, 160, 0.15, 1, 0.2);
}

void Workshop(Synth& s) {
  Room(s);
  s.Repeat(3, [&](double at, int count) {
    s.Strike(kMetal, {at, 0.04, count % 2 ? 1250.0 : 1420.0, 0.4});
  });
  s.Scatter(0.15, [&](double at) { s.Strike(kMetal, {at, 0.7, s.Random(400, 900), 0.4}); });
}

void Mill(Synth& s) {
  Bed(s, 130, 0.7, 1.2, 0.2);
  s.Repeat(2, [&](double at, int count) {
    // A count divisible by three gets double weight, an accent every 1.5 seconds.
    s.Strike(kWood, {at, 0.16, s.Random(140, 165), count % 3 ? 0.8 : 1.6});
  });
  // Written 1.0 / 3 because 1 / 3 in integers is 0.
  s.Repeat(1.0 / 3, [&](double at, int) { Groan(s, at, 1.3, 0.5); });
}

// Breath across bottles, tuned to D so that it lies under the music without a quarrel.
void Eerie(Synth& s) {
  Bed(s, 200, 0.4, 1, 0.6);
  for (int key : {50, 57, 69, 75}) {
    // At 0.17 a second and 7 seconds long, about one breath of a key is sounding at a time.
    s.Scatter(0.17, [&](double at) {
      s.Noise({at, 7, KeyHz(key), key < 60 ? 0.7 : 0.25, kSwell}, 45);
    });
  }
}

void Insects(Synth& s) {
  s.Scatter(1.2, [&](double at) {
    const double hz = s.Random(170, 240);
    s.Rasp({at, 2.6, {hz, hz * s.Random(0.9, 1.15), hz}, s.Random(0.3, 1), kSwell}, 750, 0.05);
  });
}

void Purr(Synth& s) {
  // A round takes about 2.38 seconds: the first breath fills 1.2, the second runs from 1.25 to
  // 2.25, and a short gap is left.
  s.Repeat(0.42, [&](double at, int) {
    s.Rasp({at, 1.2, 25, 1, kSwell}, 190, 0.1);
    s.Rasp({at + 1.25, 1, 28, 0.6, kSwell}, 240, 0.1);
  });
}

// Values left out fall back on the defaults in Recipe: a level of 1, a reverb of 0.15 and untuned.
constexpr Recipe kRecipes[] = {
    {"wind", Wind, kTextureSeconds},
    {"night", Night, kTextureSeconds, 0.8, 0.4},
    {"birds", Birds, kTextureSeconds, 0.6, 0.6},
    {"forest", Forest, kTextureSeconds, 0.9, 0.5},
    {"river", River, kTextureSeconds},
    {"rain", Rain, kTextureSeconds, 0.9},
    {"hearth", Hearth, kTextureSeconds, 0.8},
    {"room", Room, kTextureSeconds, 0.5, 0.5},
    {"cave", Cave, kTextureSeconds, 0.8, 1.2},
    {"clock", Clock, kTextureSeconds, 0.4, 0.4},
    {"workshop", Workshop, kTextureSeconds, 0.6, 0.4},
    {"mill", Mill, kTextureSeconds, 1, 0.3},
    {"eerie", Eerie, kTextureSeconds, 0.8, 0.8, true},
    {"insects", Insects, kTextureSeconds, 0.6},
    {"purr", Purr, kTextureSeconds, 0.7},
};

}  // namespace

std::span<const Recipe> AmbienceRecipes() { return kRecipes; }

}  // namespace ashenveil::bake::sound
