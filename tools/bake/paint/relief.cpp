/*
 * Gives a flat mask the look of a raised or sunken form. The constructor blurs one mask narrowly
 * for the bevel and one broadly for the swelling, and At reads their slopes at a pixel, along with
 * its place in the material.
 */
#include "tools/bake/paint/relief.h"

#include "tools/bake/paint/noise.h"

namespace ashenveil::bake {
namespace {

constexpr double kWidestSwell = 44;  // pixels
constexpr double kBevelWidth = 1.5;  // units

}  // namespace

double Relief::Margin(const Path& path, const Canvas& canvas, const Finish& finish) {
  const Rect box = path.Bounds();
  // A path of 40 by 100 units at 2 pixels a unit gets 40 * 2 / 4 = 20 pixels for the swell.
  const double swell = std::min(std::min(box.w, box.h) * canvas.PixelsPerUnit() / 4, kWidestSwell);
  return 3 + (finish.bulge > 0 ? swell : 0) + std::abs(finish.relief) * 2;
}

Relief::Relief(const Plane& edges, const Plane& body, Rect window, const Path& path,
               const Canvas& canvas, const Finish& finish)
    : finish_(finish),
      swell_radius_(std::clamp(body.Thickness() * 0.42, 0.8, kWidestSwell)),
      bevel_radius_(std::min(canvas.InkPixels(kBevelWidth) * std::max(std::abs(finish.relief), 0.7),
                             swell_radius_)),
      bevel_(edges.Blurred(finish.relief == 0 ? 0 : bevel_radius_)),
      swell_(body.Blurred(finish.bulge > 0 ? swell_radius_ : 0)),
      extent_(path.Mapped(canvas.to_pixels()).Moved({-window.x, -window.y}).Bounds()) {
  const Rect box = path.Bounds();
  // Unless the finish sets it, the grain follows the longer side: a box of 60 by 100 has it
  // running down.
  const double grain = finish.grain.value_or(box.h > box.w * 1.1 ? kPi / 2 : 0);
  // Every thing is cut from its own piece of the material.
  const Vec piece{box.y * 7.3 + box.w, box.x * 5.1 + box.y * 3.7};
  // Read from right to left: mask pixel, canvas pixel, drawing units, then the turned and shifted
  // piece of material.
  to_texture_ = Transform::Of(piece, -grain, {1, 1}) * canvas.to_pixels().Inverse() *
                Transform{.dx = window.x, .dy = window.y};
}

SurfacePoint Relief::At(int x, int y) const {
  // A blurred edge rises by about 1 / (2 * radius + 1) a pixel, so this factor makes the steepness
  // independent of the radius.
  const double bevel = std::clamp(finish_.relief, -1.3, 1.3) * (2 * bevel_radius_ + 1);
  // Negative relief turns the swelling inwards together with the bevel.
  const double swell =
      (finish_.relief < 0 ? -1 : 1) * finish_.bulge * (2 * swell_radius_ + 1) * 1.25;
  const double across = (x - extent_.x) / (extent_.w + 1);
  const double down = (y - extent_.y) / (extent_.h + 1);
  // `sweep` falls from 1 at the top left to about -1 at the bottom right. `depth` is 0 at a
  // straight edge, where the blurred mask is 0.5, and reaches 1 well inside.
  return {.at = to_texture_({x, y}),
          .facing = -(bevel_.Slope(x, y) * bevel + swell_.Slope(x, y) * swell),
          .sweep = 1 - 0.7 * across - 1.3 * down,
          .depth = Unit(swell_.At(x, y) * 2 - 1)};
}

}  // namespace ashenveil::bake
