#pragma once

// Pictures for whoever writes a scene, made without running the game.

#include <string>
#include <vector>

#include "tools/bake/bakery.h"

namespace ashenveil::bake {

struct PreviewOptions {
  bool all = false;    // hidden objects too
  bool zones = false;  // hit areas, outlined and named
  std::vector<std::string> show;
  std::vector<std::string> hide;
  std::vector<std::string> poses;  // "anm_door=open" for its end, or "anm_door=open@0.5"
};

// An object and all below it.
Image Preview(Bakery& bakery, const std::string& name, const PreviewOptions& options);
Image Preview(Bakery& bakery, const Stage::Actor& root, const PreviewOptions& options,
              Vec most_pixels);

// Six frames of "object" or "object:clip", where it stands in its place.
Image Film(Bakery& bakery, const std::string& subject, const PreviewOptions& options);

}  // namespace ashenveil::bake
