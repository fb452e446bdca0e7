/*
 * Turns the bytes of a picture file into a chain of ever smaller bitmaps and picks the one to
 * draw. DecodePicture makes each level from the one before, and LevelFor later chooses among them
 * by the drawn width. SurfaceOver lends a bitmap's pixels to SDL without copying them.
 */
#include "engine/sdl/bitmap.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/handle.h"
#include "engine/sdl/picture_file.h"

namespace ashenveil {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kSmallestLevel = 8;

// Averages four channels at once: the shared bits plus half of the differing ones. The mask clears
// the lowest bit of each byte, which the shift would push into the next channel. It rounds down: 5
// and 8 give 6.
constexpr Pixel Average(Pixel a, Pixel b) { return (a & b) + (((a ^ b) & 0xFEFEFEFE) >> 1); }

Bitmap Halved(const Bitmap& whole) {
  Bitmap half((whole.width + 1) / 2, (whole.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = whole.Row(2 * y);
    // At an odd height the last row is paired with itself: 5 rows give 3, the third from row 4
    // alone. Columns do the same.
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

bool IsSolid(const Bitmap& bitmap) {
  constexpr double kLeastShare = 0.85;  // a plain rectangle still has a soft rim
  const auto opaque = std::ranges::count_if(bitmap.pixels, [](Pixel p) { return p >> 24 == 0xFF; });
  return opaque >= kLeastShare * bitmap.pixels.size();
}

}  // namespace

Pixel Premultiplied(Color color, double alpha) {
  const double opacity = std::clamp(alpha, 0.0, 1.0);
  const auto byte = [opacity](double share) {
    // Adding 0.5 rounds to the nearest: a full channel at alpha 0.5 gives 128.
    return static_cast<Pixel>(std::clamp(share, 0.0, 1.0) * opacity * 255 + 0.5);
  };
  return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Mipmap DecodePicture(std::string_view bytes) {
  std::optional<Bitmap> whole = ReadPicture(bytes);
  if (!whole) return {};
  whole->solid = IsSolid(*whole);
  Mipmap mipmap;
  mipmap.push_back(std::move(*whole));
  // A shorter side of 16 is halved once more to 8; one of 15 is not.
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

// With widths 400, 200 and 100, a drawn width of 150 takes 200, and 500 takes 400. The chain must
// not be empty.
Bitmap& LevelFor(Mipmap& mipmap, double drawn_width) {
  size_t level = 0;
  while (level + 1 < mipmap.size() && mipmap[level + 1].width >= drawn_width) ++level;
  return mipmap[level];
}

// The surface does not own the pixels, so the bitmap must outlive it and its pixel vector must not
// be reallocated meanwhile.
std::shared_ptr<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
      bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace ashenveil
