// Birds and beasts.

#include "tools/bake/sound/recipes.h"

namespace ashenveil::bake::sound {
namespace {

using enum Shape;

void Flap(Synth& s) {
  s.Repeat(8, [&](double at, int) {
    // The gain sinks from 1.2 towards 0.2, so later beats are weaker.
    s.Noise({at, 0.09, {900, 320}, 1.2 - at / s.length(), kSwell});
  });
}

void Chirp(Synth& s) {
  // Calls come about 0.71 seconds apart, so the usual 0.7 seconds hold one; a longer sound holds
  // more.
  s.Repeat(1.4, [&](double at, int) { BirdCall(s, at, 1); });
}

void Hoot(Synth& s) {
  s.Repeat(0.7, [&](double at, int) { OwlCall(s, at, 1); });
}

void Coo(Synth& s) {
  s.Repeat(0.8, [&](double at, int) {
    s.Tone({at, 0.22, {400, 470}, 0.7, kSwell, 28});
    s.Tone({at + 0.25, 0.55, {450, 520, 390}, 1, kSwell, 22});
  });
}

void Caw(Synth& s) {
  s.Repeat(2.3, [&](double at, int) {
    s.Rasp({at, 0.29, {330, 410, 290}, 1, kHold, 62}, {1150, 1400, 1000}, 0.35);
  });
}

void Neigh(Synth& s) {
  s.Rasp({0, s.length() * 0.8, {680, 900, 330}, 1, kHold, 11}, {1400, 1500, 700}, 0.12);
  // Starts at three quarters, before the voice ends at four fifths, so the snort grows out of it
  // without a gap.
  s.Noise({s.length() * 0.75, s.length() * 0.25, {700, 400}, 0.5, kSwell, 30});
}

void Bark(Synth& s) {
  // At 3 a second, the usual 0.66 seconds hold two barks.
  s.Repeat(3, [&](double at, int) {
    s.Rasp({at, 0.15, {260, 380, 190}, 1, kHold}, {520, 900, 480}, 0.3);
    s.Noise({at, 0.18, {1000, 500}, 0.8}, 2);
  });
}

void Meow(Synth& s) { s.Rasp({0, s.length(), {520, 700, 440}, 1, kSwell}, {850, 1600, 700}, 0.02); }

void Growl(Synth& s) {
  s.Rasp({0, s.length(), {58, 88, 52}, 1, kSwell, 21}, {300, 520, 280}, 0.6);
  s.Noise({0, s.length(), {380, 700, 330}, 0.2, kSwell, 27}, 2);
}

void Squeak(Synth& s) {
  s.Repeat(7, [&](double at, int) {
    s.Tone({at, 0.09, {2100, s.Random(2700, 3200), 2400}, 1, kSwell});
  });
}

void Croak(Synth& s) {
  s.Repeat(2.8, [&](double at, int) { s.Rasp({at, 0.24, {45, 70}, 1, kHold}, {480, 760}, 0.1); });
}

void Buzz(Synth& s) {
  s.Rasp({0, s.length(), {185, 225, 195}, 1, kSwell, 4}, {650, 1000, 700}, 0.04);
}

constexpr Recipe kRecipes[] = {
    {"flap", Flap, 0.9, 0.7},     {"chirp", Chirp, 0.7, 0.5, 0.3}, {"hoot", Hoot, 1.4, 0.8, 0.4},
    {"coo", Coo, 1, 0.7},         {"caw", Caw, 0.9, 0.7, 0.3},     {"neigh", Neigh, 1.3, 0.7, 0.3},
    {"bark", Bark, 0.66},         {"meow", Meow, 0.75, 0.7},       {"growl", Growl, 1.3},
    {"squeak", Squeak, 0.4, 0.4}, {"croak", Croak, 0.7, 0.8},      {"buzz", Buzz, 1.2, 0.5},
};

}  // namespace

std::span<const Recipe> CreatureRecipes() { return kRecipes; }

// Pitch, bend and pace are drawn once a call, so its syllables belong together. A bend below 1
// makes them fall at the end, and one above 1.15 makes them go on rising.
void BirdCall(Synth& s, double at, double gain) {
  const double hz = s.Random(2200, 3400);
  const double bend = s.Random(0.7, 1.35);
  const double pace = s.Random(0.08, 0.15);
  // The cast drops the fraction: 6.8 gives 6 syllables.
  const int syllables = static_cast<int>(s.Random(3, 7));
  for (int i = 0; i < syllables; ++i) {
    const double start = hz * s.Random(0.92, 1.08);
    // A syllable fills 65% of its slot: at a pace of 0.1 it sounds for 0.065 seconds and rests for
    // 0.035.
    s.Tone({at + i * pace, pace * 0.65, {start, start * 1.15, start * bend}, gain, kSwell});
  }
}

// Three notes, the last ending 1.35 seconds after `at`, which just fits the 1.4 seconds of "hoot".
void OwlCall(Synth& s, double at, double gain) {
  s.Tone({at, 0.3, {370, 410, 380}, gain, kSwell});
  s.Tone({at + 0.5, 0.14, {360, 390}, gain * 0.6, kSwell});
  s.Tone({at + 0.7, 0.65, {390, 400, 340}, gain, kSwell, 12});
}

}  // namespace ashenveil::bake::sound
