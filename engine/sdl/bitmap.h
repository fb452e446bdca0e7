#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

struct SDL_Surface;
struct SDL_Texture;

namespace ashenveil {

// 0xAARRGGBB with the colour already multiplied by alpha, so that smoothing leaves no dark fringe.
using Pixel = uint32_t;

struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

  Vec Size() const { return {width, height}; }
  size_t Bytes() const { return sizeof(Pixel) * width * height; }
  bool IsBackdrop() const { return Bytes() > (6 << 20); }  // about a screenful
  Pixel* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }

  int width = 0;
  int height = 0;
  bool solid = false;  // a picture that hides what lies behind it
  std::vector<Pixel> pixels;
  std::shared_ptr<SDL_Texture> texture;  // takes the place of the pixels on the graphics card
  bool filled = false;                   // the texture holds them; until then it is only made
  int rows_filled = 0;                   // of a texture that is being filled a band at a time
};

// A picture, then the same at ever smaller sizes. Empty when it could not be made.
using Mipmap = std::vector<Bitmap>;

Pixel Premultiplied(Color color, double alpha);

// Every channel times `share` / 256.
constexpr Pixel Scaled(Pixel pixel, uint32_t share) {
  constexpr uint32_t kEvenBytes = 0x00FF00FF;
  return ((pixel & kEvenBytes) * share >> 8 & kEvenBytes) |
         ((pixel >> 8 & kEvenBytes) * share & ~kEvenBytes);
}

constexpr Pixel Over(Pixel top, Pixel bottom) { return top + Scaled(bottom, 256 - (top >> 24)); }

// From the bytes of a PNG or JPEG file.
Mipmap DecodePicture(std::string_view bytes);
size_t BytesOf(const Mipmap& mipmap);

// The smallest of the bitmaps that is still as wide as it will be drawn.
Bitmap& LevelFor(Mipmap& mipmap, double drawn_width);

// Shares the bitmap's pixels.
std::shared_ptr<SDL_Surface> SurfaceOver(Bitmap& bitmap);

}  // namespace ashenveil
