#pragma once

#include "tools/bake/paint/stroke.h"

namespace ashenveil::bake {

// A location's whole backdrop.
inline constexpr Rect kBackdrop{(kFieldWidth - kWideWidth) / 2, 0, kWideWidth, kFieldHeight};

// Each family is one file of this folder. docs/art.md describes every brush.
std::span<const Brush> BasicBrushes();
std::span<const Brush> ImportBrushes();
std::span<const Brush> PropBrushes();
std::span<const Brush> OrnamentBrushes();
std::span<const Brush> LightBrushes();

inline std::vector<std::span<const Brush>> AllBrushes() {
  return {BasicBrushes(), ImportBrushes(), PropBrushes(), OrnamentBrushes(), LightBrushes()};
}

}  // namespace ashenveil::bake
