#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sdl/bitmap.h"

struct SDL_Window;

namespace ashenveil {

// Whole pixels; the right and bottom edges lie outside.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  int64_t Area() const { return Empty() ? 0 : int64_t{right - left} * (bottom - top); }
  bool operator==(const PixelBox&) const = default;
};

// A piece of a bitmap, stretched between four points of a canvas.
struct Quad {
  std::array<Vec, 4> corners;  // clockwise from the piece's top left
  Rect source{0, 0, 1, 1};     // in parts of the bitmap's size
  Pixel tint = 0xFFFFFFFF;     // one without alpha adds light instead of covering
  PixelBox clip;               // lies within the canvas

  std::array<Vec, 4> SourceCorners() const { return CornersOf(source); }
  static std::array<Vec, 4> CornersOf(const Rect& r) {
    return {{{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}};
  }
};

void DrawOn(Bitmap& target, const Bitmap& bitmap, const Quad& quad);

// Where a frame is drawn.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // Starts from black. `lift` bends the mid-tones: each channel v ends as v + lift * v * (1 - v).
  // A canvas that keeps its frame starts from the last one, black only where it `changes` (boxes
  // that do not overlap), and shows only those pixels; any other draws the whole frame.
  virtual void Begin(int width, int height, double lift, const std::vector<PixelBox>& changes) = 0;
  virtual bool KeepsFrame() const { return false; }
  // Such a canvas may also keep a base: the still bottom of the picture, drawn between BeginBase
  // and EndBase, black first where it `changes`. Each change of a frame then starts from the base
  // instead of black.
  virtual void BeginBase(int /*width*/, int /*height*/, const std::vector<PixelBox>& /*changes*/) {}
  virtual void EndBase() {}
  virtual void DropBase() {}
  // Does now what its first drawing would have to do.
  virtual void Prepare(Bitmap& /*bitmap*/) {}
  virtual bool IsPrepared(const Bitmap& /*bitmap*/) const { return true; }
  // Whether the first half of that is costly by itself, as making a new texture is. PrepareHalf
  // does that half, and then Prepare or drawing does the rest.
  virtual bool IsCostlyToBegin(const Bitmap& /*bitmap*/) const { return false; }
  virtual void PrepareHalf(Bitmap& /*bitmap*/) {}
  virtual bool IsHalfPrepared(const Bitmap& /*bitmap*/) const { return false; }
  // Prepares about that many bytes more of a large picture, a band of rows, and says how many it
  // took. Prepare or drawing does the rest at once.
  virtual size_t PrepareSome(Bitmap& bitmap, size_t /*most_bytes*/) {
    if (IsPrepared(bitmap)) return 0;
    Prepare(bitmap);
    return bitmap.Bytes();
  }
  virtual void Draw(Bitmap& bitmap, const Quad& quad) = 0;
  virtual void Finish() = 0;
};

// Draws in memory. SDL's own software renderer cannot smooth a turned picture's pixels.
class SoftCanvas : public Canvas {
 public:
  void Begin(int width, int height, double lift, const std::vector<PixelBox>& changes) override;
  bool KeepsFrame() const override { return true; }
  void BeginBase(int width, int height, const std::vector<PixelBox>& changes) override;
  void EndBase() override { drawing_base_ = false; }
  void DropBase() override { base_ = Bitmap(); }
  void Draw(Bitmap& bitmap, const Quad& quad) override {
    DrawOn(drawing_base_ ? base_ : frame_, bitmap, quad);
  }
  void Finish() override;

  Bitmap& frame() { return frame_; }

 private:
  Bitmap frame_;
  Bitmap base_;  // empty when there is none
  bool drawing_base_ = false;
  double lift_ = 0;

 protected:
  std::vector<PixelBox> changes_;  // of the frame being drawn
};

// Draws with the graphics card, or in memory where there is none. Finish shows the frame.
std::unique_ptr<Canvas> CanvasOf(SDL_Window* window);

}  // namespace ashenveil
