#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/scene/effect_book.h"
#include "tools/bake/scene/workshop.h"

namespace ashenveil::bake {

struct Settings {
  std::filesystem::path root = ".";  // holds game/ and media/
  std::filesystem::path out;
  std::filesystem::path cache = Cache::DefaultFolder();
  int threads = 1;
  bool sound = true;
};

// A project with all its scenes read. Nothing is painted until a picture is asked for.
struct Bakery {
  Bakery(const Settings& settings, Problems& problems);

  Project project;
  Painter painter;
  StringTables strings;
  Cache cache;
  PictureBook pictures{cache};
  EffectBook effects;
  Stage stage;
  Value guide;
};

}  // namespace ashenveil::bake
