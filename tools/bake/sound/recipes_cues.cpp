// Bells, magic and the game's signals. The signals share the main theme's key note, D.

#include "tools/bake/sound/recipes.h"

namespace ashenveil::bake::sound {
namespace {

using enum Shape;

// D major's five-note scale: any handful of these sounds well together.
constexpr int kGlitter[] = {74, 76, 78, 81, 83, 86, 88, 90, 93, 95, 98};
constexpr double kGlitterCount = std::size(kGlitter);

// `height` runs from 0 up to, but not including, 1.
double GlitterHz(double height) {
  // The cast rounds down: 0.45 gives 4.95 and so place 4, key 83. A height of 1 would give 11, one
  // past the end.
  return KeyHz(kGlitter[static_cast<int>(height * kGlitterCount)]);
}

// `at` is in seconds, but `step` is a share of the sound's length. Strikes last the full length,
// so early notes ring on under later ones.
void Arpeggio(Synth& s, Material material, double at, double step,
              std::initializer_list<int> keys) {
  for (int key : keys) {
    s.Strike(material, {at, s.length(), KeyHz(key)});
    at += step * s.length();
  }
}

void Note(Synth& s) { s.Strike(kString, {0, s.length(), KeyHz(kMiddleC)}); }

void Pluck(Synth& s) {
  Note(s);
  s.Strike(kString, {0, s.length() / 5, KeyHz(kMiddleC + 12), 0.8});
}

void Chime(Synth& s) { s.Strike(kChime, {0, s.length(), KeyHz(86)}); }

void Bell(Synth& s) { s.Strike(kBronze, {0, s.length(), KeyHz(74)}); }

void Gong(Synth& s) {
  s.Strike(kBronze, {0, s.length(), KeyHz(50)});
  s.Strike(kMetal, {0, s.length() * 0.8, 233, 0.4});
  s.Noise({0, s.length() * 0.4, {500, 900}, 0.06, kSwell}, 8);
}

void Sparkle(Synth& s) {
  s.Scatter(16, [&](double at) {
    s.Strike(kChime, {at, 0.4, GlitterHz(s.Random(0.45, 0.99)), 1.2 - at / s.length()});
  });
}

void Magic(Synth& s) {
  s.Noise({0, s.length(), {500, 3200}, 0.25, kSwell}, 3);
  for (int key : {62, 69, 76})
    s.Tone({0, s.length() * 1.2, KeyHz(key), 0.2, kSwell, s.Random(4, 7)});
  s.Repeat(11, [&](double at, int) {
    // `at` divided by the length climbs from 0 and must stay below 1 for GlitterHz; the factor 0.8
    // packs the run into the first four fifths. At 0.65 of 1.3 seconds, key 86 is struck at 0.52.
    s.Strike(kChime, {at * 0.8, 0.7, GlitterHz(at / s.length()), 0.5});
  });
}

void Success(Synth& s) { Arpeggio(s, kChime, 0, 0.08, {74, 78, 81, 86}); }

// The opening of the main theme, turned to the major.
void Fanfare(Synth& s) {
  Arpeggio(s, kChime, 0, 0.09, {69, 74, 76, 78});
  Arpeggio(s, kString, 0, 0.09, {57, 62, 64, 66});
  // The closing chord lands at 0.42 of the length, after the run's last notes at 0.27, with its
  // strings almost together.
  Arpeggio(s, kString, s.length() * 0.42, 0.012, {50, 57, 66});
  Arpeggio(s, kChime, s.length() * 0.42, 0.02, {74, 81, 86});
}

void Error(Synth& s) { Arpeggio(s, kString, 0, 0.35, {55, 51}); }

void Sting(Synth& s) {
  // Steps of 0.004 make this one blow, with about 10 milliseconds between notes. D meets E flat
  // and G sharp, which clash with it.
  Arpeggio(s, kString, 0, 0.004, {38, 50, 56, 63});
  for (int key : {74, 75, 80})
    s.Rasp({0, s.length() * 0.8, KeyHz(key), 0.15, kSwell, s.Random(8, 12)}, 1100, 0.02);
}

// The sounds here use musical keys, so they are marked tuned and are not detuned for variety.
constexpr Recipe kRecipes[] = {
    {"note", Note, 1.6, 1, 0.25, true},      {"pluck", Pluck, 0.9, 0.9, 0.25, true},
    {"chime", Chime, 1, 0.6, 0.4, true},     {"bell", Bell, 2.4, 0.9, 0.3, true},
    {"gong", Gong, 3.5, 1, 0.3, true},       {"sparkle", Sparkle, 0.6, 0.5, 0.6, true},
    {"magic", Magic, 1.3, 0.8, 0.7, true},   {"success", Success, 1.1, 0.8, 0.5, true},
    {"fanfare", Fanfare, 2.2, 1, 0.5, true}, {"error", Error, 0.4, 0.7, 0.1, true},
    {"sting", Sting, 2.4, 1, 0.6, true},
};

}  // namespace

std::span<const Recipe> CueRecipes() { return kRecipes; }

}  // namespace ashenveil::bake::sound
