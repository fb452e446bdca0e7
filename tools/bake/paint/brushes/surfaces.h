#pragma once

#include "tools/bake/paint/stroke.h"

namespace ashenveil::bake {

enum class Pattern {
  kMasonry,
  kBricks,
  kPlanks,
  kBoards,
  kLogs,
  kShingles,
  kWallpaper,
  kPlaster,
  kPanels,
  kTiles,
  kFlags
};

// What a wall, a floor or a roof is covered with.
struct Covering {
  Pattern pattern;
  Material material;
  double size;                     // of one stone, board or tile, across its shorter side
  std::optional<Material> second;  // every other tile; the wallpaper's motif
};

// From a pattern's name or {kind, material, color, size, second}; `usual` when there is neither.
Covering ReadCovering(const Stroke& stroke, const Source& value, const char* usual);
void Cover(Stroke& stroke, const Path& region, const Covering& covering);
// Round stones that grow to `size` at the bottom of the region.
void LayCobbles(Stroke& stroke, const Path& region, const Material& material, double size);

}  // namespace ashenveil::bake
