#include "engine/sdl/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <mutex>

#include "engine/sdl/handle.h"

namespace ashenveil {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kSmallestLevel = 8;

constexpr Pixel Average(Pixel a, Pixel b) { return (a & b) + (((a ^ b) & 0xFEFEFEFE) >> 1); }

Bitmap Halved(const Bitmap& whole) {
  Bitmap half((whole.width + 1) / 2, (whole.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = whole.Row(2 * y);
    const Pixel* lower = whole.Row(std::min(2 * y + 1, whole.height - 1));
    Pixel* row = half.Row(y);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, whole.width - 1);
      row[x] = Average(Average(upper[left], upper[right]), Average(lower[left], lower[right]));
    }
  }
  return half;
}

}  // namespace

Pixel Premultiplied(Color color, double alpha) {
  const double opacity = std::clamp(alpha, 0.0, 1.0);
  const auto byte = [opacity](double share) {
    return static_cast<Pixel>(std::clamp(share, 0.0, 1.0) * opacity * 255 + 0.5);
  };
  return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Mipmap DecodePicture(std::string_view bytes) {
  static std::once_flag decoders_ready;
  std::call_once(decoders_ready, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

  const Surface decoded(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
  if (!decoded) return {};
  Mipmap mipmap;
  Bitmap& whole = mipmap.emplace_back(decoded->w, decoded->h);
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(whole).get(), nullptr) != 0) return {};
  for (Pixel& pixel : whole.pixels) {
    const uint32_t alpha = pixel >> 24;
    if (alpha != 0xFF) pixel = Scaled(pixel | 0xFF000000, alpha + 1);
  }
  while (std::min(mipmap.back().width, mipmap.back().height) >= 2 * kSmallestLevel) {
    mipmap.push_back(Halved(mipmap.back()));
  }
  // A backdrop is hardly ever drawn at half its size, which would take a quarter more memory.
  if (mipmap.size() > 2 && mipmap.front().IsBackdrop()) mipmap.erase(mipmap.begin() + 1);
  return mipmap;
}

size_t BytesOf(const Mipmap& mipmap) {
  size_t bytes = 0;
  for (const Bitmap& level : mipmap) bytes += level.Bytes();
  return bytes;
}

Bitmap& LevelFor(Mipmap& mipmap, double drawn_width) {
  size_t level = 0;
  while (level + 1 < mipmap.size() && mipmap[level + 1].width >= drawn_width) ++level;
  return mipmap[level];
}

std::shared_ptr<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
      bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace ashenveil
