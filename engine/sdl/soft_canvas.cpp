#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Blends the four pixels around a point, given in 256ths of a pixel from the first pixel's
// centre and within the bitmap.
[[gnu::always_inline]] inline Pixel SampleAt(const Bitmap& bitmap, int x, int y) {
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

#ifdef __SSE2__
// The same sums as Mixed, Over and TintedOver, four pixels at a time, each channel in 16 bits.
__m128i Widened(__m128i pixels, bool high) {
  return high ? _mm_unpackhi_epi8(pixels, _mm_setzero_si128())
              : _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
}

// Each channel times a share of 256, which may be 256 itself.
__m128i Times(__m128i channels, __m128i shares) {
  return _mm_srli_epi16(_mm_mullo_epi16(channels, shares), 8);
}

// The alpha of each of two widened pixels, in all four of its channels.
__m128i AlphaOf(__m128i channels) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, 0xFF), 0xFF);
}

// Four pixels mixed as Mixed does.
[[gnu::always_inline]] inline __m128i MixedFour(__m128i from, __m128i to, __m128i of_from,
                                                __m128i of_to) {
  __m128i halves[2];
  for (int high = 0; high < 2; ++high) {
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(Widened(from, high), of_from),
                                      _mm_mullo_epi16(Widened(to, high), of_to));
    halves[high] = _mm_srli_epi16(sum, 8);
  }
  return _mm_packus_epi16(halves[0], halves[1]);
}

__m128i Loaded(const Pixel* pixels) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

// Each pixel of `into` is the row's pixel at its column, mixed with that at its next one by its
// share: the same sums as Mixed, with a share of each pixel's own. Where the pixel just after each
// column may be read (`side_by_side`), even where the share of it is none and the column is the
// row's last, the two are read together.
void WeighRow(const Pixel* pixels, const uint32_t* columns, const uint32_t* nexts,
              const uint32_t* shares, Pixel* into, int count, bool side_by_side) {
  const __m128i full = _mm_set1_epi16(256);
  const auto weigh = [&](int x, __m128i from, __m128i to) {
    // The four shares, each spread over the four channels of its pixel.
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shares + x));
    const __m128i pairs =
        _mm_unpacklo_epi16(_mm_packs_epi32(four, four), _mm_packs_epi32(four, four));
    const __m128i of_to[2] = {_mm_unpacklo_epi32(pairs, pairs), _mm_unpackhi_epi32(pairs, pairs)};
    __m128i halves[2];
    for (int high = 0; high < 2; ++high) {
      const __m128i sum =
          _mm_add_epi16(_mm_mullo_epi16(Widened(from, high), _mm_sub_epi16(full, of_to[high])),
                        _mm_mullo_epi16(Widened(to, high), of_to[high]));
      halves[high] = _mm_srli_epi16(sum, 8);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(into + x), _mm_packus_epi16(halves[0], halves[1]));
  };
  int x = 0;
  if (side_by_side) {
    for (; x + 4 <= count; x += 4) {
      const auto two = [&](int i) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + columns[x + i]));
      };
      const __m128i first = _mm_unpacklo_epi32(two(0), two(1));  // from, from, to, to
      const __m128i second = _mm_unpacklo_epi32(two(2), two(3));
      weigh(x, _mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
    }
  }
  for (; x + 4 <= count; x += 4) {
    weigh(x,
          _mm_set_epi32(
              static_cast<int>(pixels[columns[x + 3]]), static_cast<int>(pixels[columns[x + 2]]),
              static_cast<int>(pixels[columns[x + 1]]), static_cast<int>(pixels[columns[x]])),
          _mm_set_epi32(
              static_cast<int>(pixels[nexts[x + 3]]), static_cast<int>(pixels[nexts[x + 2]]),
              static_cast<int>(pixels[nexts[x + 1]]), static_cast<int>(pixels[nexts[x]])));
  }
  for (; x < count; ++x) into[x] = Mixed(pixels[columns[x]], pixels[nexts[x]], shares[x]);
}

// Lays paint over a row: `four(x)` is that of pixels x to x + 3, `one(x)` that of pixel x.
template <class Four, class One>
[[gnu::always_inline]] inline void LayEach(Pixel* pixels, int count, Pixel tint, const Four& four,
                                           const One& one) {
  const __m128i full = _mm_set1_epi16(256);
  const __m128i tints =
      _mm_add_epi16(Widened(_mm_set1_epi32(static_cast<int>(tint)), false), _mm_set1_epi16(1));
  const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000));
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i top = four(x);
    // Clear paint leaves what lies beneath as it was, and opaque paint covers it.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(top, _mm_setzero_si128())) == 0xFFFF) continue;
    const bool opaque =
        _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(top, alphas), alphas)) == 0xFFFF;
    if (opaque && tint == kNoTint) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), top);
      continue;
    }
    const __m128i bottom = Loaded(pixels + x);
    __m128i result;
    if (tint == kNoTint) {
      __m128i kept[2];
      for (int high = 0; high < 2; ++high) {
        const __m128i alpha = AlphaOf(Widened(top, high));
        kept[high] = Times(Widened(bottom, high), _mm_sub_epi16(full, alpha));
      }
      result = _mm_add_epi32(top, _mm_packus_epi16(kept[0], kept[1]));
    } else {
      __m128i halves[2];
      for (int high = 0; high < 2; ++high) {
        const __m128i added = Times(Widened(top, high), tints);
        const __m128i kept = Times(Widened(bottom, high), _mm_sub_epi16(full, AlphaOf(added)));
        halves[high] = _mm_add_epi16(added, kept);
      }
      result = _mm_packus_epi16(halves[0], halves[1]);  // which stops each channel at 255
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), result);
  }
  for (; x < count; ++x) {
    const Pixel paint = one(x);
    pixels[x] = tint == kNoTint ? Over(paint, pixels[x]) : TintedOver(paint, tint, pixels[x]);
  }
}

void LayRow(Pixel* pixels, const Pixel* paint, int count, Pixel tint) {
  LayEach(
      pixels, count, tint, [paint](int x) { return Loaded(paint + x); },
      [paint](int x) { return paint[x]; });
}

// Lays two rows of paint, mixed by a share of the second, without writing the mixture down first.
void MixAndLayRow(Pixel* pixels, const Pixel* from, const Pixel* to, uint32_t share, int count,
                  Pixel tint) {
  const __m128i of_to = _mm_set1_epi16(static_cast<int16_t>(share));
  const __m128i of_from = _mm_set1_epi16(static_cast<int16_t>(256 - share));
  LayEach(
      pixels, count, tint,
      [&](int x) { return MixedFour(Loaded(from + x), Loaded(to + x), of_from, of_to); },
      [&](int x) { return Mixed(from[x], to[x], share); });
}
#else
void WeighRow(const Pixel* pixels, const uint32_t* columns, const uint32_t* nexts,
              const uint32_t* shares, Pixel* into, int count, bool /*side_by_side*/) {
  for (int x = 0; x < count; ++x) into[x] = Mixed(pixels[columns[x]], pixels[nexts[x]], shares[x]);
}

// A clear pixel of paint leaves the one beneath as it was.
void LayRow(Pixel* pixels, const Pixel* paint, int count, Pixel tint) {
  if (tint == kNoTint) {
    for (int x = 0; x < count; ++x) {
      if (paint[x] != 0) pixels[x] = Over(paint[x], pixels[x]);
    }
  } else {
    for (int x = 0; x < count; ++x) {
      if (paint[x] != 0) pixels[x] = TintedOver(paint[x], tint, pixels[x]);
    }
  }
}

void MixAndLayRow(Pixel* pixels, const Pixel* from, const Pixel* to, uint32_t share, int count,
                  Pixel tint) {
  for (int x = 0; x < count; ++x) {
    const Pixel paint = Mixed(from[x], to[x], share);
    if (paint != 0)
      pixels[x] = tint == kNoTint ? Over(paint, pixels[x]) : TintedOver(paint, tint, pixels[x]);
  }
}
#endif

// Samples `count` pixels of a row, each where `at` puts it.
template <class Where>
void SampleRow(const Bitmap& bitmap, const Where& at, int count, Pixel* into) {
  int x = 0;
#ifdef __SSE2__
  // The four pixels around each point, and the shares of their neighbours, are gathered one by
  // one and then weighed together.
  struct Around {
    Pixel corners[4];  // upper left, upper right, lower left, lower right
    int16_t across;
    int16_t down;
  };
  const auto around = [&](int x) {
    const auto [column, row] = at(x);
    const Pixel* upper = bitmap.Row(row >> 8) + (column >> 8);
    const Pixel* lower = row & 255 ? upper + bitmap.width : upper;
    const int next = column & 255 ? 1 : 0;
    return Around{{upper[0], upper[next], lower[0], lower[next]},
                  static_cast<int16_t>(column & 255),
                  static_cast<int16_t>(row & 255)};
  };
  const __m128i full = _mm_set1_epi16(256);
  const auto mix = [&full](__m128i from, __m128i to, __m128i share) {
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(from, _mm_sub_epi16(full, share)),
                                      _mm_mullo_epi16(to, share));
    return _mm_srli_epi16(sum, 8);
  };
  // Two pixels at a time, each channel in 16 bits; kept in registers, since a vector read from
  // what was just written piece by piece waits long.
  const auto pair = [&](const Around& first, const Around& second) {
    const auto corner = [&](int which) {
      return Widened(_mm_set_epi32(0, 0, static_cast<int>(second.corners[which]),
                                   static_cast<int>(first.corners[which])),
                     false);
    };
    const auto shares = [](int16_t of_first, int16_t of_second) {
      return _mm_set_epi16(of_second, of_second, of_second, of_second, of_first, of_first, of_first,
                           of_first);
    };
    const __m128i by_column = shares(first.across, second.across);
    const __m128i above = mix(corner(0), corner(1), by_column);
    const __m128i below = mix(corner(2), corner(3), by_column);
    return mix(above, below, shares(first.down, second.down));
  };
  for (; x + 4 <= count; x += 4) {
    const __m128i low = pair(around(x), around(x + 1));
    const __m128i high = pair(around(x + 2), around(x + 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(into + x), _mm_packus_epi16(low, high));
  }
#endif
  for (; x < count; ++x) {
    const auto [column, row] = at(x);
    into[x] = SampleAt(bitmap, column, row);
  }
}

// The position of a pixel's centre in the bitmap, in 256ths of a pixel from the first pixel's
// centre, with 16 more bits below those.
using Fixed = int64_t;
constexpr int kFixedBits = 24;

Fixed ToFixed(double at) { return static_cast<Fixed>(std::floor(at * (Fixed{1} << kFixedBits))); }
// In 256ths of a pixel, to the nearest.
int Rounded(Fixed at) {
  return static_cast<int>((at + (Fixed{1} << (kFixedBits - 9))) >> (kFixedBits - 8));
}

void Fill(Bitmap& frame, Triangle corners, const Bitmap& bitmap, const Triangle& source,
          const Quad& quad) {
  const Transform shape = Spanning(corners);
  if (!std::isnormal(shape.Determinant())) return;
  const Transform to_bitmap =
      Transform::Of({}, 0, bitmap.Size()) * Spanning(source) * shape.Inverse();
  const Fixed step_x = ToFixed(to_bitmap.xx);
  const Fixed step_y = ToFixed(to_bitmap.yx);
  const Fixed last_column = Fixed{bitmap.width - 1} << kFixedBits;
  const Fixed last_row_of_bitmap = Fixed{bitmap.height - 1} << kFixedBits;

  std::ranges::sort(corners, {}, &Vec::y);
  const auto& [top, middle, bottom] = corners;
  const PixelBox clip = quad.clip;
  const Pixel tint = quad.tint;
  // Kept from call to call: a frame draws thousands of small pieces, and each would ask for room.
  thread_local std::vector<Pixel> paint;
  const int last_row = FirstPixel(bottom.y, clip.top, clip.bottom);
  for (int row = FirstPixel(top.y, clip.top, clip.bottom); row < last_row; ++row) {
    const double y = row + 0.5;
    const double long_side = EdgeX(top, bottom, y);
    const double short_side = y < middle.y ? EdgeX(top, middle, y) : EdgeX(middle, bottom, y);
    const int first = FirstPixel(std::min(long_side, short_side), clip.left, clip.right);
    const int last = FirstPixel(std::max(long_side, short_side), clip.left, clip.right);
    if (first >= last) continue;
    // Stepped in whole numbers from the canvas's first column, so that a pixel comes out the same
    // whatever the clip.
    const Vec from_row = to_bitmap({0.5, y}) - Vec{0.5, 0.5};
    Fixed u = ToFixed(from_row.x) + step_x * first;
    Fixed v = ToFixed(from_row.y) + step_y * first;
    paint.resize(last - first);
    const auto at = [&](int x) {
      const Fixed across = u + step_x * x;
      const Fixed down = v + step_y * x;
      return std::pair{Rounded(std::clamp<Fixed>(across, 0, last_column)),
                       Rounded(std::clamp<Fixed>(down, 0, last_row_of_bitmap))};
    };
    SampleRow(bitmap, at, last - first, paint.data());
    LayRow(frame.Row(row) + first, paint.data(), last - first, tint);
  }
}

// A quad whose edges run along the rows and columns of both the canvas and the bitmap, as most
// do: it steps through the bitmap in whole numbers. Each row of the bitmap is weighed across once
// for all the rows of the canvas that it reaches, which for an enlarged picture, such as a glow,
// are many.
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

  // From a canvas coordinate to the bitmap's, less half a pixel: where a pixel is weighed from.
  const double across = quad.source.w * bitmap.width / (c[1].x - c[0].x);
  const double down = quad.source.h * bitmap.height / (c[3].y - c[0].y);
  // Stepped from the canvas's first column, so that a pixel comes out the same whatever the clip.
  const double u0 = quad.source.x * bitmap.width + (0.5 - c[0].x) * across - 0.5;
  const Fixed last_column = Fixed{bitmap.width - 1} << kFixedBits;
  const Fixed step = ToFixed(across);
  const Fixed start = ToFixed(u0) + (Fixed{1} << (kFixedBits - 9)) + step * left;  // rounds
  const int count = right - left;

  // Where each column of the canvas reads the bitmap: a column, and a share of the next one. Then
  // a row of the bitmap weighed across, for each of the two rows that the canvas's row lies
  // between, which are weighed into one as they are laid. All in one block, which costs less
  // than three.
  thread_local std::vector<uint32_t> scratch;
  scratch.resize(5 * static_cast<size_t>(count));
  uint32_t* columns = scratch.data();
  uint32_t* nexts = columns + count;
  uint32_t* shares = nexts + count;
  uint32_t last_read = 0;
  Fixed u = start;
  for (int x = 0; x < count; ++x, u += step) {
    const Fixed within = std::clamp<Fixed>(u, 0, last_column) >> (kFixedBits - 8);
    columns[x] = static_cast<uint32_t>(within >> 8);
    shares[x] = static_cast<uint32_t>(within & 255);
    nexts[x] = columns[x] + (shares[x] ? 1 : 0);
    last_read = std::max(last_read, columns[x]);
  }
  // A picture drawn at its own size on whole pixels reads each row of the bitmap as it is.
  bool as_it_is = true;
  for (int x = 0; x < count && as_it_is; ++x)
    as_it_is = shares[x] == 0 && columns[x] == columns[0] + static_cast<uint32_t>(x);
  Pixel* upper_space = shares + count;
  Pixel* lower_space = upper_space + count;
  const Pixel* upper_weighed = nullptr;
  const Pixel* lower_weighed = nullptr;
  int upper_row = -1;
  int lower_row = -1;
  const auto weigh = [&](int row, Pixel* space) -> const Pixel* {
    const Pixel* pixels = bitmap.Row(row);
    if (as_it_is) return pixels + columns[0];
    // Past a row's last pixel lies the next row's first; past the bitmap's last, nothing.
    const bool side_by_side =
        row + 1 < bitmap.height || last_read + 1 < static_cast<uint32_t>(bitmap.width);
    WeighRow(pixels, columns, nexts, shares, space, count, side_by_side);
    return space;
  };

  for (int row = top; row < bottom; ++row) {
    const double v = quad.source.y * bitmap.height + (row + 0.5 - c[0].y) * down - 0.5;
    const int y = static_cast<int>(std::clamp(v, 0.0, bitmap.height - 1.0) * 256 + 0.5);
    const int above = y >> 8;
    const uint32_t down_share = y & 255;
    if (above != upper_row) {
      if (above == lower_row) {
        std::swap(upper_space, lower_space);
        std::swap(upper_weighed, lower_weighed);
        std::swap(upper_row, lower_row);
      } else {
        upper_weighed = weigh(above, upper_space);
        upper_row = above;
      }
    }
    if (down_share) {
      if (lower_row != above + 1) {
        lower_weighed = weigh(above + 1, lower_space);
        lower_row = above + 1;
      }
      MixAndLayRow(frame.Row(row) + left, upper_weighed, lower_weighed, down_share, count,
                   quad.tint);
    } else {
      LayRow(frame.Row(row) + left, upper_weighed, count, quad.tint);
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

void SoftCanvas::BeginBase(int width, int height, const std::vector<PixelBox>& changes) {
  if (base_.Size() != Vec{width, height}) {
    base_ = Bitmap(width, height);
    std::ranges::fill(base_.pixels, kOpaqueBlack);
  } else {
    for (const PixelBox& box : changes) {
      const PixelBox within{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width),
                            std::min(box.bottom, height)};
      for (int row = within.top; row < within.bottom; ++row)
        std::fill(base_.Row(row) + within.left, base_.Row(row) + within.right, kOpaqueBlack);
    }
  }
  drawing_base_ = true;
}

void SoftCanvas::Finish() {
  if (lift_ == 0) return;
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
