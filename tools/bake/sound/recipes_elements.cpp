// Water, fire, air and earth.

#include "tools/bake/sound/recipes.h"

namespace ashenveil::bake::sound {
namespace {

using enum Shape;

void Pour(Synth& s) {
  s.Noise({0, s.length(), {700, 1400}, 0.35, kHold, 14}, 2);
  // The note of the vessel climbs as it fills.
  s.Scatter(55, [&](double at) {
    // The factor climbs from 1 to 2 over the sound, so the pitch range ends an octave up.
    Droplet(s, at, s.Random(350, 900) * (1 + at / s.length()), s.Random(0.1, 0.6));
  });
}

void Splash(Synth& s) {
  // The deep plunk, which at 170 Hz lasts about 0.27 seconds, comes first; the spray starts 0.02
  // seconds later.
  Droplet(s, 0, 170, 1.5);
  s.Noise({0.02, s.length(), {1900, 900}, 1.2}, 0.7);
  s.Scatter(45,
            [&](double at) { Droplet(s, at, s.Random(500, 2000), 0.45 * (1 - at / s.length())); });
}

void Drip(Synth& s) {
  // Drips fall 0.4 seconds apart, so the usual length of 0.4 holds one.
  s.Repeat(2.5, [&](double at, int) { Droplet(s, at, s.Random(750, 1050), 1); });
}

void Bubble(Synth& s) {
  s.Scatter(16, [&](double at) { Droplet(s, at, s.Random(200, 600), s.Random(0.4, 1)); });
}

void Hiss(Synth& s) {
  s.Noise({0, s.length(), {4200, 3000}, 0.5, kHold}, 1.3);
  s.Noise({0, s.length(), 2200});
}

void Ignite(Synth& s) {
  s.Noise({0, 0.14, {1600, 3200}, 0.6, kRise, 90}, 2);
  // Starts 0.02 seconds before the first noise ends, so the flame takes over without a hole.
  s.Noise({0.12, s.length() * 0.7, {180, 650, 260}, 1, kSwell, 12});
  Crackle(s, 14, 0.6);
}

void Fire(Synth& s) {
  s.Noise({0, s.length(), {170, 340, 200}, 1, kHold, 7}, 0.8);
  s.Noise({0, s.length(), 1400, 0.15, kSwell});
  Crackle(s, 25, 1.6);
}

void Whoosh(Synth& s) {
  s.Noise({0, s.length(), {260, 1200, 380}, 1, kSwell}, 1.8);
  s.Noise({s.length() * 0.25, s.length() * 0.5, {900, 2300, 1100}, 0.3, kSwell});
}

void Puff(Synth& s) { s.Noise({0, s.length(), {900, 300}}, 0.7); }

void Rumble(Synth& s) {
  s.Noise({0, s.length(), {70, 110, 60}, 1, kSwell, 6});
  s.Scatter(9, [&](double at) { s.Noise({at, 0.4, s.Random(120, 340), s.Random(0.2, 0.7)}); });
}

void Thunder(Synth& s) {
  s.Noise({0, 0.6, {1600, 300}, 0.9, kHit, 27}, 0.6);
  s.Scatter(7, [&](double at) {
    // The gain sinks from 1.1 to 0.1 but not to nothing, so the last rolls are still heard, and
    // they run on past the length.
    s.Noise({at, 1.1, {s.Random(130, 380), 70}, 1.1 - at / s.length()}, 0.8);
  });
}

void Boom(Synth& s) {
  s.Tone({0, s.length() / 2, {120, 50, 40}});
  s.Noise({0, 0.15, {1800, 600}}, 0.6);
  s.Noise({0, s.length(), {420, 130, 80}, 1.4}, 0.7);
}

void Zap(Synth& s) {
  s.Tone({0, s.length(), {1900, 420, 160}, 0.6});
  s.Rasp({0, s.length(), {140, 90}, 1.5, kHit, 33}, {2200, 700}, 0.9);
  Crackle(s, 40, 0.5);
}

constexpr Recipe kRecipes[] = {
    {"pour", Pour, 1.3, 0.8},
    {"splash", Splash, 0.8},
    {"drip", Drip, 0.4, 0.7, 0.5},
    {"bubble", Bubble, 1, 0.8},
    {"hiss", Hiss, 0.9, 0.45},
    {"ignite", Ignite, 0.9},
    {"fire", Fire, 1.6, 0.8},
    {"whoosh", Whoosh, 0.5, 0.7},
    {"puff", Puff, 0.35, 0.6},
    {"rumble", Rumble, 1.8},
    {"thunder", Thunder, 2.6, 1.2, 0.5},
    {"boom", Boom, 1.4, 1.3, 0.4},
    {"zap", Zap, 0.5, 0.8, 0.3},
};

}  // namespace

std::span<const Recipe> ElementRecipes() { return kRecipes; }

// A bubble rings higher as it nears the surface; small ones die sooner.
void Droplet(Synth& s, double at, double hz, double gain) {
  // The life is 0.03 seconds plus a part that shrinks with pitch: 0.23 in all at 200 Hz, 0.07 at
  // 1000 Hz. The pitch rises by a little over an octave.
  s.Tone({at, 0.03 + 40 / hz, {hz, hz * 2.1}, gain});
}

void Crackle(Synth& s, double per_second, double gain) {
  s.Scatter(per_second, [&](double at) {
    // One size sets both length and loudness, and squaring it keeps small crackles faint: a size
    // of 0.5 lasts 0.01 seconds at a quarter of the gain.
    const double size = s.Random(0.2, 1);
    s.Noise({at, 0.02 * size, s.Random(1100, 3800), gain * size * size});
  });
}

}  // namespace ashenveil::bake::sound
