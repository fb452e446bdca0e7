#include <algorithm>
#include <cmath>
#include <cstdint>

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

[[gnu::always_inline]] inline Pixel Mixed(Pixel from, Pixel to, uint32_t share) {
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

[[gnu::always_inline]] inline Pixel TintedOver(Pixel top, Pixel tint, Pixel bottom) {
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
    // Each pixel on its own, so that it comes out the same whatever the clip.
    const Vec from_row = to_bitmap({0.5, y});
    for (int x = first; x < last; ++x) {
      const Pixel paint = Sample(bitmap, from_row + step * x);
      if (paint == 0) continue;
      pixels[x] = tint == kNoTint ? Over(paint, pixels[x]) : TintedOver(paint, tint, pixels[x]);
    }
  }
}

// The position of a pixel's centre in the bitmap, in 256ths of a pixel from the first pixel's
// centre, with 16 more bits below those.
using Fixed = int64_t;
constexpr int kFixedBits = 24;

Fixed ToFixed(double at) { return static_cast<Fixed>(std::floor(at * (Fixed{1} << kFixedBits))); }

// A quad whose edges run along the rows and columns of both the canvas and the bitmap, as most
// do: it steps through the bitmap in whole numbers, and weighs each row once.
bool FillUpright(Bitmap& frame, const Bitmap& bitmap, const Quad& quad) {
  const auto& c = quad.corners;
  if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x ||
      !(c[1].x > c[0].x) || !(c[3].y > c[0].y) || bitmap.width == 0 || bitmap.height == 0)
    return false;
  const PixelBox& clip = quad.clip;
  const int top = FirstPixel(c[0].y, clip.top, clip.bottom);
  const int bottom = FirstPixel(c[3].y, clip.top, clip.bottom);
  const int left = FirstPixel(c[0].x, clip.left, clip.right);
  const int right = FirstPixel(c[1].x, clip.left, clip.right);
  if (top >= bottom || left >= right) return true;

  // From a canvas coordinate to the bitmap's, less half a pixel: where Sample weighs from.
  const double across = quad.source.w * bitmap.width / (c[1].x - c[0].x);
  const double down = quad.source.h * bitmap.height / (c[3].y - c[0].y);
  // Stepped from the canvas's first column, so that a pixel comes out the same whatever the clip.
  const double u0 = quad.source.x * bitmap.width + (0.5 - c[0].x) * across - 0.5;
  const Fixed last_column = Fixed{bitmap.width - 1} << kFixedBits;
  const Fixed step = ToFixed(across);
  const Fixed start = ToFixed(u0) + (Fixed{1} << (kFixedBits - 9)) + step * left;  // rounds
  const Pixel tint = quad.tint;
  for (int row = top; row < bottom; ++row) {
    const double v = quad.source.y * bitmap.height + (row + 0.5 - c[0].y) * down - 0.5;
    const int y = static_cast<int>(std::clamp(v, 0.0, bitmap.height - 1.0) * 256 + 0.5);
    const Pixel* upper = bitmap.Row(y >> 8);
    const Pixel* lower = y & 255 ? upper + bitmap.width : upper;
    const uint32_t down_share = y & 255;
    Pixel* pixels = frame.Row(row);
    Fixed u = start;
    for (int x = left; x < right; ++x, u += step) {
      const Fixed within = std::clamp<Fixed>(u, 0, last_column) >> (kFixedBits - 8);
      const auto column = static_cast<int>(within >> 8);
      const auto share = static_cast<uint32_t>(within & 255);
      const int next = share ? 1 : 0;
      const Pixel above = Mixed(upper[column], upper[column + next], share);
      const Pixel paint =
          down_share ? Mixed(above, Mixed(lower[column], lower[column + next], share), down_share)
                     : above;
      if (paint == 0) continue;
      pixels[x] = tint == kNoTint ? Over(paint, pixels[x]) : TintedOver(paint, tint, pixels[x]);
    }
  }
  return true;
}

}  // namespace

void DrawOn(Bitmap& target, const Bitmap& bitmap, const Quad& quad) {
  if (FillUpright(target, bitmap, quad)) return;
  const auto& at = quad.corners;
  const auto from = quad.SourceCorners();
  Fill(target, {at[0], at[1], at[2]}, bitmap, {from[0], from[1], from[2]}, quad);
  Fill(target, {at[0], at[2], at[3]}, bitmap, {from[0], from[2], from[3]}, quad);
}

void SoftCanvas::Begin(int width, int height, double lift, const std::vector<PixelBox>& changes) {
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
  const bool from_base = base_.Size() == frame_.Size();
  for (const PixelBox& box : changes_) {
    for (int row = box.top; row < box.bottom; ++row) {
      if (from_base) {
        std::copy(base_.Row(row) + box.left, base_.Row(row) + box.right,
                  frame_.Row(row) + box.left);
      } else {
        std::fill(frame_.Row(row) + box.left, frame_.Row(row) + box.right, kOpaqueBlack);
      }
    }
  }
  lift_ = lift;
}

void SoftCanvas::BeginBase(int width, int height) {
  if (base_.Size() != Vec{width, height}) base_ = Bitmap(width, height);
  std::ranges::fill(base_.pixels, kOpaqueBlack);
  drawing_base_ = true;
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
