#include <algorithm>

#include "engine/sdl/canvas.h"

namespace ashenveil {
namespace {

using Triangle = std::array<Vec, 3>;

constexpr Pixel kOpaqueBlack = 0xFF000000;
constexpr Pixel kNoTint = 0xFFFFFFFF;

// From (0, 0), (1, 0) and (0, 1) to the triangle's corners.
Transform Spanning(const Triangle& t) {
  return {t[1].x - t[0].x, t[1].y - t[0].y, t[2].x - t[0].x, t[2].y - t[0].y, t[0].x, t[0].y};
}

// The first pixel whose centre lies at or after a coordinate. Triangles that share an edge thus
// never share a pixel, nor leave one out.
int FirstPixel(double coordinate, int least, int most) {
  return static_cast<int>(std::clamp<double>(std::ceil(coordinate - 0.5), least, most));
}

double EdgeX(Vec upper, Vec lower, double y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

Pixel Mixed(Pixel from, Pixel to, uint32_t share) {
  constexpr uint32_t kEvenBytes = 0x00FF00FF;
  const auto lanes = [&](int shift) {
    return (from >> shift & kEvenBytes) * (256 - share) + (to >> shift & kEvenBytes) * share;
  };
  return (lanes(0) >> 8 & kEvenBytes) | (lanes(8) & ~kEvenBytes);
}

// Blends the four pixels around a point; beyond its border the bitmap repeats its edge.
Pixel Sample(const Bitmap& bitmap, Vec at) {
  const int x = static_cast<int>(std::clamp(at.x - 0.5, 0.0, bitmap.width - 1.0) * 256 + 0.5);
  const int y = static_cast<int>(std::clamp(at.y - 0.5, 0.0, bitmap.height - 1.0) * 256 + 0.5);
  const Pixel* upper = bitmap.Row(y >> 8) + (x >> 8);
  const Pixel* lower = y & 255 ? upper + bitmap.width : upper;
  const int next = x & 255 ? 1 : 0;
  return Mixed(Mixed(upper[0], upper[next], x & 255), Mixed(lower[0], lower[next], x & 255),
               y & 255);
}

Pixel TintedOver(Pixel top, Pixel tint, Pixel bottom) {
  const uint32_t alpha = (top >> 24) * ((tint >> 24) + 1) >> 8;
  const Pixel kept = Scaled(bottom, 256 - alpha);
  const auto channel = [&](int shift) {
    const uint32_t added = (top >> shift & 255) * ((tint >> shift & 255) + 1) >> 8;
    return std::min(added + (kept >> shift & 255), 255u) << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

void Fill(Bitmap& frame, Triangle corners, const Bitmap& bitmap, const Triangle& source,
          const Quad& quad) {
  const Transform shape = Spanning(corners);
  if (!std::isnormal(shape.Determinant())) return;
  const Transform to_bitmap =
      Transform::Of({}, 0, bitmap.Size()) * Spanning(source) * shape.Inverse();
  const Vec step{to_bitmap.xx, to_bitmap.yx};

  std::ranges::sort(corners, {}, &Vec::y);
  const auto& [top, middle, bottom] = corners;
  const PixelBox clip = quad.clip;
  const Pixel tint = quad.tint;
  const int last_row = FirstPixel(bottom.y, clip.top, clip.bottom);
  for (int row = FirstPixel(top.y, clip.top, clip.bottom); row < last_row; ++row) {
    const double y = row + 0.5;
    const double long_side = EdgeX(top, bottom, y);
    const double short_side = y < middle.y ? EdgeX(top, middle, y) : EdgeX(middle, bottom, y);
    const int first = FirstPixel(std::min(long_side, short_side), clip.left, clip.right);
    const int last = FirstPixel(std::max(long_side, short_side), clip.left, clip.right);
    Pixel* pixels = frame.Row(row);
    Vec at = to_bitmap({first + 0.5, y});
    for (int x = first; x < last; ++x, at += step) {
      const Pixel paint = Sample(bitmap, at);
      if (paint == 0) continue;
      pixels[x] = tint == kNoTint ? Over(paint, pixels[x]) : TintedOver(paint, tint, pixels[x]);
    }
  }
}

}  // namespace

void DrawOn(Bitmap& target, const Bitmap& bitmap, const Quad& quad) {
  const auto& at = quad.corners;
  const auto from = quad.SourceCorners();
  Fill(target, {at[0], at[1], at[2]}, bitmap, {from[0], from[1], from[2]}, quad);
  Fill(target, {at[0], at[2], at[3]}, bitmap, {from[0], from[2], from[3]}, quad);
}

void SoftCanvas::Begin(int width, int height, double lift,
                       const std::vector<PixelBox>& changes) {
  changes_.clear();
  for (const PixelBox& box : changes) {
    const PixelBox within{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width),
                          std::min(box.bottom, height)};
    if (!within.Empty()) changes_.push_back(within);
  }
  if (frame_.Size() != Vec{width, height}) {
    frame_ = Bitmap(width, height);
    changes_ = {{0, 0, width, height}};
  }
  for (const PixelBox& box : changes_) {
    for (int row = box.top; row < box.bottom; ++row) {
      std::fill(frame_.Row(row) + box.left, frame_.Row(row) + box.right, kOpaqueBlack);
    }
  }
  lift_ = lift;
}

void SoftCanvas::Finish() {
  std::array<Pixel, 256> bent{};
  for (int v = 0; v < 256; ++v) bent[v] = std::lround(v + lift_ * v * (255 - v) / 255);
  for (const PixelBox& box : changes_) {
    for (int row = box.top; row < box.bottom; ++row) {
      for (Pixel* pixel = frame_.Row(row) + box.left; pixel != frame_.Row(row) + box.right;
           ++pixel) {
        *pixel = kOpaqueBlack | bent[*pixel >> 16 & 255] << 16 | bent[*pixel >> 8 & 255] << 8 |
                 bent[*pixel & 255];
      }
    }
  }
}

}  // namespace ashenveil
