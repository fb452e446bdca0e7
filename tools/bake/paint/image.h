#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/geometry.h"

namespace ashenveil::bake {

// Pictures are baked at this many pixels to a field unit.
inline constexpr double kPixelsPerUnit = 1.5;

// A painted picture and the rectangle of its drawing's coordinates that it covers.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB, row by row
  Rect bounds;

  bool Opaque() const;
};

// The file's extension picks the format: ".png", or ".jpg" for opaque pictures.
void SaveImage(const Image& image, const std::filesystem::path& file);
Image LoadImage(const std::filesystem::path& file, Rect bounds);

}  // namespace ashenveil::bake
