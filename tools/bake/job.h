#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace ashenveil::bake {

// One baked file. Jobs run on all cores, and only when the cache holds no file for their recipe.
struct Job {
  std::string output;  // below the asset folder: "levels/common/audio/aud_hint.ogg"
  std::string recipe;  // everything the file depends on, as text
  std::function<void(const std::filesystem::path& file)> make;
  double cost = 1;  // rough seconds of work, so that long jobs start first
};

}  // namespace ashenveil::bake
