#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "tools/bake/paint/image.h"
#include "tools/bake/paint/material.h"
#include "tools/bake/paint/path.h"
#include "tools/bake/paint/plane.h"

namespace ashenveil::bake {

enum class Blend { kOver, kAdd, kMultiply, kErase, kAtop };

// Colours spread evenly from one point to another, or outwards from `from` as far as `to`.
struct Gradient {
  Vec from;
  Vec to;
  std::vector<Rgba> colors;
  bool radial = false;
};

// How a solid thing is modelled and outlined.
struct Finish {
  double ink = 1.3;             // the outline's width
  double relief = 1;            // the edge's bevel; negative for a hollow
  double bulge = 0.2;           // from 0 for a slab to 1 for a ball or a rod
  std::optional<double> grain;  // the texture's angle; along the longer side by default
};

inline constexpr Finish kRounded{.relief = 0.4, .bulge = 1};
inline constexpr Finish kFlat{.ink = 0, .relief = 0, .bulge = 0};
inline constexpr Finish kSunken{.ink = 0.7, .relief = -1, .bulge = 0};

// What is done to a finished layer as it is laid down.
struct Effects {
  double opacity = 1;
  double blur = 0;
  Rgba tint{1, 1, 1, 0};  // multiplies, as strongly as it is opaque
  double shade = 0;
  std::optional<Material> cast;  // turns everything into this, keeping only its light and shade
  std::optional<double> carved;  // with `cast`: cut from it, its grain at this angle on the picture
  // With `cast`: a solid stone thing, its edge darker than its face and grime sunk into its
  // recesses, so that it reads as opaque rather than as a pale shape the light passes through.
  bool weathered = false;
  Rgba haze{0, 0, 0, 0};  // covers, as strongly as it is opaque
  Blend blend = Blend::kOver;
  double shadow = 0;
  Vec shadow_offset{3, 5};
  double contact = 0;  // a soft dark patch where the thing rests on what is below it
  Rgba glow{0, 0, 0, 0};
  double glow_size = 10;
  std::optional<Vec> toward;  // a vanishing point that the layer recedes to, as on a side wall

  bool Any() const;
};

// Pixels to paint on, addressed in a drawing's own units. A canvas without pixels only measures
// what would be painted, which is how layers and trimmed pictures find their size.
class Canvas {
 public:
  using Work = std::function<void()>;
  using Shader = std::function<Rgba(Vec)>;

  // `window` is the whole pixels that are kept; `to_pixels` leads to their coordinates.
  Canvas(std::optional<Rect> window, const Transform& to_pixels);
  ~Canvas();

  void Fill(const Path& path, Rgba color);
  void Fill(const Path& path, const Gradient& gradient);
  void Line(const Path& path, double width, Rgba color);
  // Fills with a colour worked out for every pixel.
  void Shade(const Path& path, const Shader& shader);
  // A lit, textured and outlined thing.
  void Solid(const Path& path, const Material& material, const Finish& finish = {});
  // An oval of colour that fades away to its rim.
  void Soft(Vec centre, Vec radii, Rgba color, Blend blend = Blend::kOver);

  void Transformed(const Transform& transform, const Work& work);
  // Paints `work` with solids modelled so.
  void Modelled(const Modelling& modelling, const Work& work);
  const Modelling& modelling() const { return modelling_; }
  void Clipped(const Path& path, const Work& work);
  // Calls `work` twice, first to measure it, so it must paint the same both times.
  void Layered(const Effects& effects, const Work& work);

  // For brushes that work on pixels.
  bool measuring() const { return !sheet_; }
  Rect measured() const { return measured_; }
  const Transform& to_pixels() const { return to_pixels_; }
  double PixelsPerUnit() const;
  // Ink thins on what is drawn small, but more slowly than the thing itself shrinks.
  double InkPixels(double width) const;
  // The outline's width: ink thins further on what the air hazes, far off.
  double OutlinePixels(double width) const { return InkPixels(width) * ink_scale_; }
  // What is painted already in the window, clear where nothing is or beyond the canvas.
  Image Below(Rect window) const;
  // The pixels that a path and a margin of pixels round it touch; empty when there is nothing to
  // paint. It reaches a little past the canvas, so that the canvas's edge is not taken for its own.
  Rect Claim(const Path& path, double margin);
  Plane Mask(const Path& path, Rect window) const;
  // The pixels round a solid thing of `extent` (in pixels) that its occlusion reaches.
  double OcclusionMargin(Rect extent) const;
  // Shades what is painted already round a solid thing's mask, most on the side turned from the
  // light, and nothing where nothing is painted yet.
  void Occlude(const Plane& mask, Rect window, Rect extent);
  // Both take an image whose bounds are in pixels.
  void Lay(const Image& image, Blend blend = Blend::kOver, double opacity = 1);
  void Rework(const std::function<void(Image&)>& change);

 private:
  struct Sheet;

  void Layer(const Effects& effects, const Work& work);

  std::unique_ptr<Sheet> sheet_;
  Transform to_pixels_;
  double base_scale_;
  double ink_scale_ = 1;
  Modelling modelling_;
  Rect measured_;
};

// A clear image that covers whole pixels.
Image BlankImage(Rect window);

}  // namespace ashenveil::bake
