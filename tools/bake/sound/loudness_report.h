#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/sound/loudness.h"

namespace ashenveil::bake::sound {

struct Measured {
  std::string output;
  SoundKind kind;
  double loudness;
  bool Outside() const;
};

// Measures every baked sound in the asset folder that the project makes. Recorded files count too.
std::vector<Measured> MeasureBakedSounds(const std::filesystem::path& root,
                                         const std::filesystem::path& assets);
// A table of each kind's spread, and the sounds outside their band.
std::string LoudnessTable(const std::vector<Measured>& sounds);

}  // namespace ashenveil::bake::sound
