#include <gmock/gmock.h>

#include <random>

#include "engine/sdl/canvas.h"

namespace ashenveil {
namespace {

// Clear, opaque and half-covered pixels in runs of different lengths, so that groups of four
// pixels come out all clear, all opaque and mixed.
Bitmap Speckled(int width, int height, unsigned seed) {
  Bitmap bitmap(width, height);
  std::mt19937 random(seed);
  for (Pixel& pixel : bitmap.pixels) {
    const uint32_t kind = random() % 6;
    const uint32_t alpha = kind < 2 ? 0 : kind < 4 ? 255 : random() % 256;
    const auto channel = [&] { return alpha ? random() % (alpha + 1) : 0; };
    pixel = alpha << 24 | channel() << 16 | channel() << 8 | channel();
  }
  return bitmap;
}

Bitmap Background(int width, int height) {
  Bitmap canvas(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      canvas.Row(y)[x] = 0xFF000000 | (x * 37 % 256) << 16 | (y * 53 % 256) << 8 | (x * y % 256);
  }
  return canvas;
}

Quad Upright(Rect where, PixelBox clip, Pixel tint) {
  return {.corners = Quad::CornersOf(where), .tint = tint, .clip = clip};
}

// A canvas's pixels are drawn four at a time and the rest one by one, in groups that start where
// the clip does; a pixel must come out the same in any place of a group.
TEST(SoftCanvas, APixelComesOutTheSameWhateverTheClipCutsOff) {
  constexpr int kWidth = 64;
  constexpr int kHeight = 30;
  const Bitmap bitmap = Speckled(13, 7, 5);
  const struct {
    Rect where;
    Pixel tint;
  } cases[] = {
      {{2, 1, 13, 7}, 0xFFFFFFFF},           // at its own size on whole pixels
      {{2.5, 1.5, 13, 7}, 0xFFFFFFFF},       // at its own size between pixels
      {{1.3, 0.7, 61.2, 27.9}, 0xFFFFFFFF},  // enlarged
      {{3.1, 2.2, 8.3, 4.1}, 0xFFFFFFFF},    // made smaller
      {{1.3, 0.7, 40.6, 21.3}, 0xC0FF8040},  // tinted
      {{2, 1, 27, 25.5}, 0x00FFFFFF},        // adding light
  };
  for (const auto& [where, tint] : cases) {
    SCOPED_TRACE(testing::Message()
                 << where.x << "," << where.y << " " << where.w << "x" << where.h);
    Bitmap whole = Background(kWidth, kHeight);
    DrawOn(whole, bitmap, Upright(where, {0, 0, kWidth, kHeight}, tint));
    ASSERT_NE(whole.pixels, Background(kWidth, kHeight).pixels);
    for (int left = 1; left <= 4; ++left) {
      for (int right = kWidth - 5; right <= kWidth - 2; ++right) {
        const PixelBox clip{left, 1, right, kHeight - 1};
        Bitmap clipped = Background(kWidth, kHeight);
        DrawOn(clipped, bitmap, Upright(where, clip, tint));
        const Bitmap untouched = Background(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < kWidth; ++x) {
            const bool inside =
                x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            ASSERT_EQ(clipped.Row(y)[x], (inside ? whole : untouched).Row(y)[x])
                << "at " << x << "," << y << " clipped from " << left << " to " << right;
          }
        }
      }
    }
  }
}

TEST(SoftCanvas, APictureAtItsOwnSizeOnWholePixelsLiesOverTheCanvasAsItIs) {
  const Bitmap bitmap = Speckled(11, 6, 9);
  Bitmap canvas = Background(20, 12);
  // Its right half, from the canvas's column 4 and row 3 on.
  Quad quad = Upright({4, 3, 6, 6}, {0, 0, 20, 12}, 0xFFFFFFFF);
  quad.source = {5.0 / 11, 0, 6.0 / 11, 1};
  DrawOn(canvas, bitmap, quad);
  const Bitmap background = Background(20, 12);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 4 && x < 10 && y >= 3 && y < 9;
      const Pixel beneath = background.Row(y)[x];
      ASSERT_EQ(canvas.Row(y)[x], inside ? Over(bitmap.Row(y - 3)[x - 4 + 5], beneath) : beneath)
          << "at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace ashenveil
