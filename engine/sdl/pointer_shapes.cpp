/*
 * Makes mouse cursors from the game's pictures or the system's set and shows them through SDL.
 * Define only notes what a shape is; Show makes the cursor when it is first needed and keeps it
 * until the scale or the choice of system cursors changes, or Define replaces the shape.
 */
#include "engine/sdl/pointer_shapes.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/canvas.h"
#include "engine/sdl/handle.h"

namespace ashenveil {
namespace {

using Cursor = Handle<SDL_Cursor, SDL_FreeCursor>;

constexpr int kLargestCursor = 256;

// By the game's number for a kind of system cursor.
constexpr SDL_SystemCursor kSystemCursors[] = {
    SDL_SYSTEM_CURSOR_ARROW,     SDL_SYSTEM_CURSOR_WAITARROW, SDL_SYSTEM_CURSOR_ARROW,
    SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_HAND,      SDL_SYSTEM_CURSOR_ARROW,
    SDL_SYSTEM_CURSOR_IBEAM,     SDL_SYSTEM_CURSOR_ARROW,     SDL_SYSTEM_CURSOR_NO,
    SDL_SYSTEM_CURSOR_SIZEALL,   SDL_SYSTEM_CURSOR_SIZEALL,   SDL_SYSTEM_CURSOR_SIZENESW,
    SDL_SYSTEM_CURSOR_SIZENS,    SDL_SYSTEM_CURSOR_SIZEWE,    SDL_SYSTEM_CURSOR_ARROW,
    SDL_SYSTEM_CURSOR_WAIT};

Cursor SystemCursor(size_t kind) {
  // A number outside the table, including a negative one turned into a huge size_t, gives the
  // arrow.
  return Cursor(
      SDL_CreateSystemCursor(kSystemCursors[kind < std::size(kSystemCursors) ? kind : 0]));
}

// Undoes the multiplication by alpha: 0x80400000 has alpha 128 and red 64, and 64 * 255 / 128
// gives 127, so it becomes 0x807F0000. The cap keeps a channel larger than its alpha from spilling
// into its neighbour.
Pixel WithStraightAlpha(Pixel pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  const auto channel = [&](int shift) {
    return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

Cursor PictureCursor(const Picture& picture, const Files& files, double scale) {
  Mipmap mipmap = DecodePicture(files.Read(picture.file).value_or(""));
  // The hot spot must lie within the cursor, even where the ink does not reach it.
  const Rect& ink = picture.bounds;
  // The hot spot is the picture's origin. Ink from x = -4, 20 wide, at scale 1.5 puts it at 6 and
  // makes the size 6 + 16 * 1.5 + 1 = 31.
  const Vec hot{std::ceil(std::max(-ink.x, 0.0) * scale), std::ceil(std::max(-ink.y, 0.0) * scale)};
  const Vec size =
      hot + Vec{std::max(ink.x + ink.w, 0.0), std::max(ink.y + ink.h, 0.0)} * scale + Vec{1, 1};
  // Null makes Show fall back to the system's cursor.
  if (mipmap.empty() || std::max(size.x, size.y) > kLargestCursor) return nullptr;

  Quad quad{.clip = {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}};
  std::ranges::transform(Quad::CornersOf(ink), quad.corners.begin(),
                         Transform::Of(hot, 0, {scale, scale}));
  Bitmap image(quad.clip.right, quad.clip.bottom);
  DrawOn(image, LevelFor(mipmap, ink.w * scale), quad);
  std::ranges::transform(image.pixels, image.pixels.begin(), WithStraightAlpha);
  return Cursor(SDL_CreateColorCursor(SurfaceOver(image).get(), static_cast<int>(hot.x),
                                      static_cast<int>(hot.y)));
}

}  // namespace

void PointerShapes::Define(int id, const std::string& picture, int system_cursor) {
  // The null cursor drops one made from an earlier definition, so the next Show makes it anew.
  shapes_[id] = {picture, system_cursor, nullptr};
}

void PointerShapes::Show(int id, bool use_system, double scale, const Assets& assets) {
  // The scale is baked into a cursor's pixels, so a change makes all of them stale.
  if (made_for_ != std::tuple(use_system, scale)) {
    made_for_ = {use_system, scale};
    for (auto& [any_id, shape] : shapes_) shape.cursor.reset();
  }
  const auto found = shapes_.find(id);
  // An unknown id leaves the pointer as it was, visible or hidden.
  if (found == shapes_.end()) return;
  Shape& shape = found->second;
  // A shape without a picture name hides the pointer.
  SDL_ShowCursor(shape.picture.empty() ? SDL_DISABLE : SDL_ENABLE);
  if (!shape.cursor) {
    const Picture* picture = use_system ? nullptr : assets.FindPicture(shape.picture);
    if (picture) shape.cursor = PictureCursor(*picture, files_, scale);
    if (!shape.cursor) shape.cursor = SystemCursor(shape.system_cursor);
  }
  if (shape.cursor && shape.cursor.get() != SDL_GetCursor()) SDL_SetCursor(shape.cursor.get());
}

}  // namespace ashenveil
