/*
 * Draws paths with Cairo onto a sheet of pixels, or, when there is no sheet, only gathers the box
 * that they would cover. Fills, lines, shades and solids first ask Claim, whose empty answer while
 * measuring stops them before they reach for the missing sheet. Shade and Solid work out an image
 * of their own pixel by pixel and Lay it on the sheet. Layer takes the sheet away to measure its
 * work, runs the work again on a sheet of that size, and lays the result on the sheet below. The
 * sheet, transform, modelling and ink scale in force are shared state, swapped while some work
 * runs and then put back.
 */
#include "tools/bake/paint/canvas.h"

#include <cairo.h>

#include <utility>

#include "tools/bake/paint/effects.h"
#include "tools/bake/paint/relief.h"

namespace ashenveil::bake {
namespace {

constexpr double kOverscan = 48;

// Rounds outwards: a box from 2.3 to 6.4 becomes one from 2 to 7, so x is 2 and w is 5.
Rect WholePixels(Rect box) {
  const Vec low{std::floor(box.x), std::floor(box.y)};
  return {low.x, low.y, std::ceil(Right(box)) - low.x, std::ceil(Bottom(box)) - low.y};
}

// Cairo only writes to the surfaces that it is asked to draw on.
cairo_surface_t* SurfaceOver(const Image& image) {
  // The surface borrows these pixels instead of copying them, so the image must outlive it and its
  // vector must not be reallocated while the surface is drawn on.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
  return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height,
                                             image.width * 4);
}

cairo_operator_t OperatorFor(Blend blend) {
  // In the order of Blend's enumerators, which index it. kAdd is a screen, so light laid on light
  // nears white without overflowing.
  constexpr cairo_operator_t kOperators[] = {CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_SCREEN,
                                             CAIRO_OPERATOR_MULTIPLY, CAIRO_OPERATOR_DEST_OUT,
                                             CAIRO_OPERATOR_ATOP};
  return kOperators[static_cast<int>(blend)];
}

// The window's picture, in which each pixel that the mask covers takes the colour that
// `color_at(x, y)` gives it, faded by as little as the mask covers it.
template <typename Painter>
Image Covered(Rect window, const Plane& mask, Painter color_at) {
  Image image = BlankImage(window);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (mask.At(x, y) == 0) continue;
      image.pixels[y * image.width + x] = Pack(color_at(x, y).Faded(mask.At(x, y)));
    }
  }
  return image;
}

// The box of the pixels that a mask covers more than half.
Rect SolidExtent(const Plane& mask) {
  // In the mask's own coordinates, not the picture's; Layer passes it on for its size alone. A gap
  // inside a row counts as solid, since rows are trimmed only from their ends.
  Rect extent;
  for (int y = 0; y < mask.height; ++y) {
    int left = 0;
    int right = mask.width;
    while (left < right && mask.At(left, y) < 0.5f) ++left;
    while (left < right && mask.At(right - 1, y) < 0.5f) --right;
    if (left < right) extent = Union(extent, {1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
  }
  return extent;
}

}  // namespace

struct Canvas::Sheet {
  explicit Sheet(Rect window)
      : image(BlankImage(window)), surface(SurfaceOver(image)), cairo(cairo_create(surface)) {
    // Lets callers keep to the picture's pixel coordinates: in a window that starts at 40, x = 45
    // lands in column 5.
    cairo_translate(cairo, -window.x, -window.y);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  }
  Sheet(const Sheet&) = delete;
  ~Sheet() {
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
  }

  // Points are transformed here and not by Cairo's own matrix, which only shifts, so a stretched
  // drawing still gets strokes of even width.
  void Trace(const Path& path, const Transform& transform) const {
    cairo_set_fill_rule(cairo, path.even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    for (const auto& [points, closed] : path.contours) {
      // Without this a contour would be joined by a line to the end of the open one before it.
      cairo_new_sub_path(cairo);
      for (const Vec point : points) cairo_line_to(cairo, transform(point).x, transform(point).y);
      if (closed) cairo_close_path(cairo);
    }
  }

  void Dip(Rgba color) const { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

  void Dip(const Gradient& gradient, const Transform& transform) const {
    const auto& [from, to, colors, radial] = gradient;
    // Cairo's pattern matrix leads from the picture back to the gradient, hence the inverse. The
    // gradient's points stay in the drawing's units, so a stretching transform turns a radial one
    // into an oval.
    const Transform t = transform.Inverse();
    // A matrix that cannot be inverted would put the Cairo context into a lasting error. The first
    // colour stands in, so a gradient needs at least one.
    if (t.Determinant() == 0) return Dip(colors.front());
    cairo_pattern_t* pattern = radial ? cairo_pattern_create_radial(from.x, from.y, 0, from.x,
                                                                    from.y, (to - from).Length())
                                      : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    for (size_t i = 0; i < colors.size(); ++i) {
      const auto [r, g, b, a] = colors[i];
      // Three colours stop at 0, 0.5 and 1; the inner max keeps a single colour from dividing by
      // zero.
      cairo_pattern_add_color_stop_rgba(pattern, i / std::max(colors.size() - 1.0, 1.0), r, g, b,
                                        a);
    }
    const cairo_matrix_t matrix{t.xx, t.yx, t.xy, t.yy, t.dx, t.dy};
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_set_source(cairo, pattern);
    // The context holds its own reference by now.
    cairo_pattern_destroy(pattern);
  }

  // Members are built in this order: the surface needs the image's pixels, and the context needs
  // the surface.
  Image image;
  cairo_surface_t* surface;
  cairo_t* cairo;
};

Image BlankImage(Rect window) {
  const int width = static_cast<int>(window.w);
  const int height = static_cast<int>(window.h);
  return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height), window};
}

// PixelsPerUnit reads to_pixels_, so that member must stay declared before base_scale_.
Canvas::Canvas(std::optional<Rect> window, const Transform& to_pixels)
    : sheet_(window ? std::make_unique<Sheet>(*window) : nullptr),
      to_pixels_(to_pixels),
      base_scale_(PixelsPerUnit()) {}

Canvas::~Canvas() = default;

// The root of the area's scale: 4 across and 1 down count as 2, and mirroring changes nothing.
double Canvas::PixelsPerUnit() const { return std::sqrt(std::abs(to_pixels_.Determinant())); }

// Drawn at a quarter of the base scale, ink keeps half its width; drawn four times as large, it
// stops at 1.3 times.
double Canvas::InkPixels(double width) const {
  return width * base_scale_ * std::min(std::sqrt(PixelsPerUnit() / base_scale_), 1.3);
}

Rect Canvas::Claim(const Path& path, double margin) {
  if (path.contours.empty()) return {};
  const Rect pixels = WholePixels(Grown(path.Mapped(to_pixels_).Bounds(), margin + 1));
  if (measuring()) {
    // Kept whole, since a measuring canvas has no edge to cut it by.
    measured_ = Union(measured_, pixels);
    return {};
  }
  return Overlap(pixels, Grown(sheet_->image.bounds, kOverscan));
}

// Fills with Cairo's default opaque black on a sheet of its own, so the alpha left behind is the
// path's coverage from 0 to 1.
Plane Canvas::Mask(const Path& path, Rect window) const {
  const Sheet sheet(window);
  sheet.Trace(path, to_pixels_);
  cairo_fill(sheet.cairo);
  cairo_surface_flush(sheet.surface);
  return ChannelOf(sheet.image, kAlphaShift);
}

void Canvas::Fill(const Path& path, Rgba color) {
  if (Claim(path, 0).Empty()) return;
  sheet_->Trace(path, to_pixels_);
  sheet_->Dip(color);
  cairo_fill(sheet_->cairo);
}

void Canvas::Fill(const Path& path, const Gradient& gradient) {
  if (Claim(path, 0).Empty()) return;
  sheet_->Trace(path, to_pixels_);
  sheet_->Dip(gradient, to_pixels_);
  cairo_fill(sheet_->cairo);
}

void Canvas::Line(const Path& path, double width, Rgba color) {
  // Follows the transform in full, unlike InkPixels.
  const double pixels = width * PixelsPerUnit();
  if (Claim(path, pixels / 2).Empty()) return;
  sheet_->Trace(path, to_pixels_);
  sheet_->Dip(color);
  cairo_set_line_width(sheet_->cairo, pixels);
  cairo_stroke(sheet_->cairo);
}

void Canvas::Shade(const Path& path, const Shader& shader) {
  const Rect window = Claim(path, 0);
  if (window.Empty()) return;
  const Plane mask = Mask(path, window);
  const Transform to_units = to_pixels_.Inverse();
  Lay(Covered(window, mask, [&](int x, int y) {
    // Half a pixel leads to the pixel's centre.
    return shader(to_units({window.x + x + 0.5, window.y + y + 0.5}));
  }));
}

void Canvas::Solid(const Path& path, const Material& material, const Finish& finish) {
  const double ink = OutlinePixels(finish.ink);
  // What is flat paint or a hollow lies in a surface and shades nothing round it.
  const bool stands = modelling_.surroundings && (finish.relief > 0 || finish.bulge > 0);
  // Taken before any cutting at the canvas's edge, so a thing partly outside keeps the same
  // occlusion radius.
  const Rect extent = path.Mapped(to_pixels_).Bounds();
  const Rect window = Claim(path, std::max(ink * 1.5 + Relief::Margin(path, *this, finish),
                                           stands ? OcclusionMargin(extent) : 0.0));
  if (window.Empty()) return;
  const Plane mask = Mask(path, window);
  const Relief relief(mask, mask, window, path, *this, finish);
  Image image = Covered(
      window, mask, [&](int x, int y) { return ColorAt(material, relief.At(x, y), modelling_); });
  // The order matters: the outline looks at what lies below before Occlude darkens it, and the
  // halo goes down before the image, so that it falls under the thing and not on it.
  if (ink > 0) AddOutline(image, mask, ink, material.color, Below(window));
  if (stands) Occlude(mask, window, extent);
  Lay(image);
}

namespace {

constexpr double kOcclusion = 0.5;  // at its strongest
constexpr Vec kAwayFromLight{0.4, 0.7};

// A thing of 40 by 100 pixels gets 40 * 0.13 = 5.2; at a base scale of 1 the cap of 9 is reached
// at about 70 pixels.
double OcclusionRadius(Rect extent, double base_scale) {
  return std::clamp(std::min(extent.w, extent.h) * 0.13, 1.2, 9 * base_scale);
}

}  // namespace

double Canvas::OcclusionMargin(Rect extent) const {
  const double radius = OcclusionRadius(extent, base_scale_);
  // Two radii for the blur and about 0.8 for the shift: a radius of 5 needs about 15 pixels.
  return radius * (2 + kAwayFromLight.Length()) + 1;
}

void Canvas::Occlude(const Plane& mask, Rect window, Rect extent) {
  if (measuring() || !modelling_.surroundings) return;
  const double radius = OcclusionRadius(extent, base_scale_);
  const Plane spread = mask.Blurred(radius);
  const int dx = static_cast<int>(std::lround(kAwayFromLight.x * radius));
  const int dy = static_cast<int>(std::lround(kAwayFromLight.y * radius));
  Image halo = BlankImage(window);
  for (int y = std::max(dy, 0); y < halo.height; ++y) {
    for (int x = std::max(dx, 0); x < halo.width; ++x) {
      const float cover = spread.At(x - dx, y - dy);
      if (cover > 0.004f) halo.pixels[y * halo.width + x] = Pack(kShadow.Faded(kOcclusion * cover));
    }
  }
  // Atop keeps the alpha of what is there, so clear pixels stay clear.
  Lay(halo, Blend::kAtop);
}

void Canvas::Soft(Vec centre, Vec radii, Rgba color, Blend blend) {
  constexpr int kStops = 12;
  Gradient fade{{0, 0}, {1, 0}, {}, true};
  for (int i = 0; i <= kStops; ++i) {
    const double rest = Ease(1, 0, 1.0 * i / kStops);
    // Added light falls off faster: where half would be left, a quarter is.
    fade.colors.push_back(color.Faded(blend == Blend::kAdd ? rest * rest : rest));
  }
  if (sheet_) cairo_set_operator(sheet_->cairo, OperatorFor(blend));
  // The box's corners lie beyond the unit circle, where Cairo carries on the last, faded colour.
  Transformed(Transform::Of(centre, 0, radii), [&] { Fill(BoxPath({-1, -1, 2, 2}), fade); });
  if (sheet_) cairo_set_operator(sheet_->cairo, CAIRO_OPERATOR_OVER);
}

void Canvas::Transformed(const Transform& transform, const Work& work) {
  // The new transform stands on the right, so points pass through it first and through the outer
  // one after.
  const Transform outer = std::exchange(to_pixels_, to_pixels_ * transform);
  work();
  to_pixels_ = outer;
}

void Canvas::Modelled(const Modelling& modelling, const Work& work) {
  const Modelling outer = std::exchange(modelling_, modelling);
  work();
  modelling_ = outer;
}

void Canvas::Clipped(const Path& path, const Work& work) {
  if (measuring()) {
    // Measured from nothing, so that the clip cuts only this work's box and not what was measured
    // before.
    const Rect before = std::exchange(measured_, {});
    work();
    measured_ = Union(before, Overlap(measured_, WholePixels(path.Mapped(to_pixels_).Bounds())));
    return;
  }
  // Clips in Cairo can only shrink, so restoring the saved state is the way back to the outer one.
  cairo_save(sheet_->cairo);
  sheet_->Trace(path, to_pixels_);
  cairo_clip(sheet_->cairo);
  work();
  cairo_restore(sheet_->cairo);
}

void Canvas::Layered(const Effects& effects, const Work& work) {
  const double outer_ink = ink_scale_;
  // Haze of 0.5 leaves 0.7 of the ink, and a second such layer inside it 0.49.
  ink_scale_ *= 1 - 0.6 * effects.haze.a;
  Layer(effects, work);
  ink_scale_ = outer_ink;
}

void Canvas::Layer(const Effects& effects, const Work& work) {
  // Without a sheet the canvas measures, so this first run of the work paints nothing.
  std::unique_ptr<Sheet> below = std::move(sheet_);
  const Rect before = std::exchange(measured_, {});
  work();
  const double reach = std::ceil(ReachOf(effects) * base_scale_);
  Rect covered = measured_.Empty() ? Rect{} : Grown(measured_, reach);
  const Vec vanish = to_pixels_(effects.toward.value_or(Vec{}));
  // Recede squeezes columns towards the vanishing point's row, so the window has to take that row
  // in.
  if (effects.toward) covered = Union(covered, {covered.x, std::floor(vanish.y), covered.w, 1});
  measured_ = Union(before, covered);
  // When the outer canvas is measuring too, one run is enough.
  if (!below) return;

  // Things just off the canvas are kept as far as their blur, shadow or glow can reach back into
  // it.
  const Rect window = Overlap(covered, Grown(below->image.bounds, reach));
  if (window.Empty()) {
    sheet_ = std::move(below);
    return;
  }
  sheet_ = std::make_unique<Sheet>(window);
  work();
  // The sheet below is back in place from here on, so Occlude and Lay paint on it.
  const std::unique_ptr<Sheet> layer = std::exchange(sheet_, std::move(below));
  cairo_surface_flush(layer->surface);
  if (effects.toward) {
    // The side farther from the vanishing point keeps its full height. It comes from the uncut
    // box, so cropping by the canvas does not alter the slant.
    Recede(layer->image, vanish, vanish.x > covered.Centre().x ? covered.x : Right(covered));
  }
  // A loose thing shades what it rests against all round, as a solid painted straight onto it
  // does; painted on a layer of its own, its solids had nothing below them to shade.
  if (effects.contact > 0 && effects.blend == Blend::kOver) {
    // Read before ApplyEffects, whose shadow and glow would widen the shape.
    const Plane cover = ChannelOf(layer->image, kAlphaShift);
    Occlude(cover, window, SolidExtent(cover));
  }
  ApplyEffects(layer->image, effects, base_scale_);
  Lay(layer->image, effects.blend, effects.opacity);
}

// Needs a sheet, so callers return first while measuring. Saving the state keeps the operator and
// source from leaking into later fills.
void Canvas::Lay(const Image& image, Blend blend, double opacity) {
  cairo_t* cairo = sheet_->cairo;
  cairo_surface_t* surface = SurfaceOver(image);
  cairo_save(cairo);
  cairo_set_operator(cairo, OperatorFor(blend));
  cairo_set_source_surface(cairo, surface, image.bounds.x, image.bounds.y);
  cairo_paint_with_alpha(cairo, opacity);
  cairo_restore(cairo);
  cairo_surface_destroy(surface);
}

Image Canvas::Below(Rect window) const {
  Image below = BlankImage(window);
  if (measuring() || !modelling_.surroundings) return below;
  cairo_surface_flush(sheet_->surface);
  const Image& sheet = sheet_->image;
  const Rect shared = Overlap(window, sheet.bounds);
  if (shared.Empty()) return below;
  for (int y = 0; y < shared.h; ++y) {
    const int from_x = static_cast<int>(shared.x - sheet.bounds.x);
    const int from_y = static_cast<int>(shared.y - sheet.bounds.y) + y;
    // A window starting at -5 on a sheet starting at 0 is filled from its column 5; the columns
    // before stay clear.
    const int to_x = static_cast<int>(shared.x - window.x);
    const int to_y = static_cast<int>(shared.y - window.y) + y;
    std::copy_n(&sheet.pixels[static_cast<size_t>(from_y) * sheet.width + from_x],
                static_cast<size_t>(shared.w), &below.pixels[to_y * below.width + to_x]);
  }
  return below;
}

// Writes straight to the pixels, so a clip does not hold it back. The change must keep the image's
// size and pixel storage, which the surface still points to.
void Canvas::Rework(const std::function<void(Image&)>& change) {
  if (measuring()) return;
  cairo_surface_flush(sheet_->surface);
  change(sheet_->image);
  cairo_surface_mark_dirty(sheet_->surface);
}

}  // namespace ashenveil::bake
