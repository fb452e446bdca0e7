#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/source.h"

// The words that scores are written in; docs/sound.md explains them.
namespace ashenveil::bake::sound {

// "C4" is 60; also "F#5" and "Bb3".
std::optional<int> ParseKey(std::string_view word);

// A word of a melody or a pattern, placed in time. Rests leave no step.
struct Step {
  std::string word;
  double beat;
  double beats;
};

struct Line {
  std::vector<Step> steps;
  double beats = 0;
};

// Reads "A4:1 D5 E5 | F5:2 r:1". With `bar` above 0, each bar must have that many beats.
Line ReadLine(const Source& source, double bar = 0);

struct Chord {
  int root;               // 0 is C
  int third, fifth, top;  // semitones above the root; `top` is a sixth, a seventh or the octave
  double beat = 0;
  double beats = 0;

  // The keys that a word of a pattern stands for; none for a word that means nothing.
  std::vector<int> Keys(std::string_view word, int transposition) const;
};

// Reads "Dm Bb Gm,A7": a word a bar, and a comma between chords that share one.
std::vector<Chord> ReadChords(const Source& source, double bar);

}  // namespace ashenveil::bake::sound
