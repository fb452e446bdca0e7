/*
 * Declares the families of brushes and gathers them in one list. Each family hands out a span over
 * its own brushes, and AllBrushes copies the spans but not the brushes, so the tables behind them
 * must outlive the list.
 */
#pragma once

#include "tools/bake/paint/stroke.h"

namespace ashenveil::bake {

// A location's whole backdrop.
inline constexpr Rect kBackdrop{(kFieldWidth - kWideWidth) / 2, 0, kWideWidth, kFieldHeight};

// Each family is one file. docs/art.md describes every brush.
std::span<const Brush> BasicBrushes();
std::span<const Brush> ImportBrushes();
std::span<const Brush> PropBrushes();
std::span<const Brush> OrnamentBrushes();
std::span<const Brush> LightBrushes();
std::span<const Brush> LandBrushes();
std::span<const Brush> PlantBrushes();
std::span<const Brush> SurfaceBrushes();
std::span<const Brush> BuildingBrushes();
std::span<const Brush> StructureBrushes();
std::span<const Brush> FurnitureBrushes();
std::span<const Brush> DressingBrushes();
std::span<const Brush> FigureBrushes();

// A new family must be declared above and added here too, or whoever goes by this list will not
// see its brushes.
inline std::vector<std::span<const Brush>> AllBrushes() {
  return {BasicBrushes(),    ImportBrushes(),    PropBrushes(),      OrnamentBrushes(),
          LightBrushes(),    LandBrushes(),      PlantBrushes(),     SurfaceBrushes(),
          BuildingBrushes(), StructureBrushes(), FurnitureBrushes(), DressingBrushes(),
          FigureBrushes()};
}

}  // namespace ashenveil::bake
