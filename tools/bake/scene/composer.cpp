/*
 * Paints layers, outlines, rings and labels with cairo onto one picture in memory, and measures
 * what objects take up in the scene's coordinates. The constructor maps the view to the pixels, so
 * the calls after it take view coordinates, and later drawing lies over earlier. They share the
 * pen of one `Sheet`, and each leaves the path empty and the clip and transform as it found them.
 * `Finish` hands out a copy of the pixels. The free functions at the end draw nothing: they work
 * out boxes and outlines from picture bounds and placements.
 */
#include "tools/bake/scene/composer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace ashenveil::bake {
namespace {

constexpr Color kNight{0.09, 0.08, 0.11};
constexpr Color kGold{1, 0.82, 0.3};
constexpr Color kBlack{0, 0, 0};
constexpr double kBaseline = 0.3;  // below a line's middle height, times the size

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Cairo draws straight into `image.pixels` without a copy, so the image must outlive the surface,
// and its pixels must not be reallocated meanwhile.
Surface SurfaceOn(Image& image) {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                              CAIRO_FORMAT_ARGB32, image.width, image.height,
                                              image.width * 4),
          cairo_surface_destroy};
}

Image BlankImage(Vec pixels) {
  // At least one pixel each way: 0.3 by 200.6 gives 1 by 201.
  Image image{std::max(1, static_cast<int>(std::lround(pixels.x))),
              std::max(1, static_cast<int>(std::lround(pixels.y)))};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  return image;
}

void Tint(Image& image, Color color) {
  if (color == Color()) return;
  for (uint32_t& pixel : image.pixels) {
    const auto channel = [pixel](int shift, double factor) {
      // The format holds colours already multiplied by alpha, so no factor may exceed 1, or a
      // channel could outgrow its alpha. A channel of 200 with factor 0.5 becomes 100.
      return static_cast<uint32_t>((pixel >> shift & 0xff) * std::clamp(factor, 0.0, 1.0)) << shift;
    };
    pixel = (pixel & 0xff000000) | channel(16, color.r) | channel(8, color.g) | channel(0, color.b);
  }
}

constexpr double kLetterSize = 64;

// Stands for a ring or for a letter already placed; both are kept clear of in the same way.
struct Round {
  Vec centre;
  double radius;
};

// The point on ring `own` where a letter is clearest of the other circles and of the sheet's edge.
Vec PlaceForLetter(const std::vector<Round>& circles, size_t own, Rect sheet, double radius) {
  constexpr int kSteps = 16;
  const auto clearance = [&](Vec at) {
    const Vec to_edge = sheet.Size() * 0.5 -
                        Vec{std::abs(at.x - sheet.Centre().x), std::abs(at.y - sheet.Centre().y)};
    // Capped at twice the letter's radius, so that all places with room enough tie. `max` returns
    // the first of equals and the steps run clockwise from the top, so a letter stands above its
    // ring unless something is in the way.
    double least = std::min({2 * radius, to_edge.x - radius, to_edge.y - radius});
    for (size_t i = 0; i < circles.size(); ++i) {
      if (i != own) least = std::min(least, (at - circles[i].centre).Length() - circles[i].radius);
    }
    return least;
  };
  std::vector<Vec> places;
  for (int step = 0; step < kSteps; ++step) {
    const double angle = 2 * kPi * step / kSteps;
    places.push_back(circles[own].centre +
                     Vec{std::sin(angle), -std::cos(angle)} * circles[own].radius * 1.1);
  }
  return std::ranges::max(places, {}, clearance);
}

}  // namespace

// The order of the members matters: `surface` wraps the pixels of `image`, and the pen draws on
// `surface`, so they are made in this order and destroyed in reverse. As a `Fonts`, the sheet also
// measures text for `LayOut` with the pen that paints it.
struct Composer::Sheet : Fonts {
  PictureBook& pictures;
  const StringTables& strings;
  Image image;
  Surface surface = SurfaceOn(image);
  Pen owned_pen{cairo_create(surface.get()), cairo_destroy};
  cairo_t* pen = owned_pen.get();
  double unit = 1;  // a thousandth of the view's width, for what is drawn over the scene

  Sheet(PictureBook& book, const StringTables& tables, Vec pixels)
      : pictures(book), strings(tables), image(BlankImage(pixels)) {}

  void UseColor(Color color, double alpha = 1) {
    cairo_set_source_rgba(pen, color.r, color.g, color.b, alpha);
  }

  void UseFont(Font font, double size) {
    cairo_select_font_face(
        pen, font == Font::kBold ? "Vollkorn" : "Vollkorn Medium",
        font == Font::kItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        font == Font::kBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, size);
  }

  double Width(std::string_view text, Font font, double size) override {
    UseFont(font, size);
    cairo_text_extents_t extents;
    cairo_text_extents(pen, std::string(text).c_str(), &extents);
    return extents.x_advance;
  }

  void Write(std::string_view markup, const TextStyle& style, Vec at, const Placement& light = {}) {
    for (const TextRun& run : LayOut(markup, style, *this).runs) {
      UseFont(style.font, style.size);
      // Cairo starts text on its baseline, while a run is placed by its middle height: at size 20
      // the pen goes 6 units lower.
      cairo_move_to(pen, at.x + run.at.x, at.y + run.at.y + style.size * kBaseline);
      cairo_text_path(pen, run.text.c_str());
      // Half of the stroke falls inside the letter, where the fill then covers it, so the doubled
      // width leaves `outline` units showing.
      cairo_set_line_width(pen, 2 * style.outline);
      UseColor(style.outline_color, light.alpha);
      cairo_stroke_preserve(pen);
      UseColor(run.color * light.color, light.alpha);
      cairo_fill(pen);
    }
  }

  void Paste(Image picture, Rect box, double alpha) {
    // An empty box would give a scale of zero, which puts a cairo context into an error state
    // where it ignores all later drawing.
    if (box.Empty()) return;
    cairo_save(pen);
    cairo_rectangle(pen, box.x, box.y, box.w, box.h);
    cairo_clip(pen);
    cairo_translate(pen, box.x, box.y);
    cairo_scale(pen, box.w / picture.width, box.h / picture.height);
    const Surface source = SurfaceOn(picture);
    cairo_set_source_surface(pen, source.get(), 0, 0);
    // Repeats the border pixels, so that a scaled picture does not fade at its edges. The clip
    // above keeps this padding inside the box.
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(pen, alpha);
    cairo_restore(pen);
  }

  void Draw(const Layer& layer) {
    const Transform& t = layer.placement.transform;
    // A layer squashed flat shows nothing, and its matrix has no inverse, which would also put the
    // pen into an error state.
    if (std::abs(t.Determinant()) < 1e-6) return;
    cairo_save(pen);
    // Comes before the layer's transform, so the clip is in scene coordinates and does not turn or
    // grow with the layer.
    if (layer.clip) {
      cairo_rectangle(pen, layer.clip->x, layer.clip->y, layer.clip->w, layer.clip->h);
      cairo_clip(pen);
    }
    const cairo_matrix_t matrix{t.xx, t.yx, t.xy, t.yy, t.dx, t.dy};
    cairo_transform(pen, &matrix);
    if (layer.additive) cairo_set_operator(pen, CAIRO_OPERATOR_ADD);
    if (pictures.Has(layer.picture)) {
      const CachedPicture cached = pictures.Get(layer.picture);
      Image picture = LoadImage(cached.file, cached.bounds);
      Tint(picture, layer.placement.color);
      Paste(std::move(picture), cached.bounds, layer.placement.alpha);
    }
    if (!layer.text.empty()) {
      Write(layer.raw_text ? layer.text : strings.Get(layer.text), layer.style, {},
            layer.placement);
    }
    cairo_restore(pen);
  }

  // With a dark edge, so that it shows on any ground.
  void Stroke(Color color, double width) {
    UseColor(kBlack, 0.7);
    // The dark line shows one unit on either side: 9 wide under a coloured line of 7.
    cairo_set_line_width(pen, (width + 2) * unit);
    cairo_stroke_preserve(pen);
    UseColor(color);
    cairo_set_line_width(pen, width * unit);
    cairo_stroke(pen);
  }

  TextStyle LabelStyle(double size, Color color) const {
    return {.font = Font::kBold, .size = size * unit, .color = color, .outline = size / 8 * unit};
  }
};

Composer::Composer(PictureBook& pictures, const StringTables& strings, Rect view, Vec pixels,
                   bool dark)
    : sheet_(std::make_unique<Sheet>(pictures, strings, pixels)) {
  cairo_t* const pen = sheet_->pen;
  // Keeps marks the same share of the picture for any view: a line of width 7 takes 7 pixels on a
  // picture 1000 pixels wide.
  sheet_->unit = view.w / 1000;
  // Cairo applies the later call to a point first: it is moved by the view's corner, then scaled.
  cairo_scale(pen, sheet_->image.width / view.w, sheet_->image.height / view.h);
  cairo_translate(pen, -view.x, -view.y);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  sheet_->UseColor(kNight);
  if (dark) cairo_paint(pen);
}

// Defined here because the `unique_ptr` can delete a `Sheet` only where that type is complete.
Composer::~Composer() = default;

void Composer::Draw(const std::vector<Layer>& layers) {
  for (const Layer& layer : layers) sheet_->Draw(layer);
}

void Composer::Draw(const Image& image, Rect box) { sheet_->Paste(image, box, 1); }

void Composer::Outline(const std::vector<Vec>& points, Color color, const std::string& label) {
  for (const Vec point : points) cairo_line_to(sheet_->pen, point.x, point.y);
  cairo_close_path(sheet_->pen);
  sheet_->Stroke(color, 1);
  const Rect box = BoxAround(points);
  sheet_->Write(label, sheet_->LabelStyle(11, color), {box.Centre().x, box.y + 7 * sheet_->unit});
}

void Composer::Rings(const std::vector<Rect>& boxes, char first_letter) {
  const double unit = sheet_->unit;
  std::vector<Round> rings;
  for (const Rect& box : boxes) {
    // At a unit of 1, a box of 60 by 80 has a diagonal of 100 and gets a radius of 42; one of 300
    // by 400 would get 210 and is held at 150.
    const Round ring{box.Centre(), std::clamp(box.Size().Length() * 0.42, 40 * unit, 150 * unit)};
    cairo_new_sub_path(sheet_->pen);
    cairo_arc(sheet_->pen, ring.centre.x, ring.centre.y, ring.radius, 0, 2 * kPi);
    sheet_->Stroke(kGold, 7);
    rings.push_back(ring);
  }

  Vec near, far{1.0 * sheet_->image.width, 1.0 * sheet_->image.height};
  for (Vec* corner : {&near, &far}) cairo_device_to_user(sheet_->pen, &corner->x, &corner->y);
  const double letter_radius = kLetterSize / 2 * unit;
  // Begins with the rings, so index `i` still means ring `i`; each letter is appended for the
  // later ones to avoid.
  std::vector<Round> taken = rings;
  for (size_t i = 0; i < rings.size(); ++i) {
    const Vec at = PlaceForLetter(taken, i, BoxAround({near, far}), letter_radius);
    sheet_->Write(std::string(1, static_cast<char>(first_letter + i)),
                  sheet_->LabelStyle(kLetterSize, Color()), at);
    taken.push_back({at, letter_radius});
  }
}

void Composer::Label(Vec at, const std::string& text) {
  sheet_->Write(text, sheet_->LabelStyle(12, kGold), at);
}

Image Composer::Finish(Rect bounds) {
  // Cairo may hold drawing back, so the pixels can be read only after a flush.
  cairo_surface_flush(sheet_->surface.get());
  Image image = sheet_->image;
  image.bounds = bounds;
  return image;
}

std::vector<Vec> HitOutline(const Spot& spot, PictureBook& pictures) {
  const Props& props = spot.object->props;
  std::vector<Vec> outline = props.input_polygon;
  // A rectangle goes before a polygon, and the box of the rig or picture serves only when neither
  // is given.
  if (props.input_rect) {
    outline = Corners(*props.input_rect);
  } else if (outline.empty() && (spot.rig || pictures.Has(props.res))) {
    outline = Corners(spot.rig ? MeasureRig(*spot.rig, pictures) : pictures.Get(props.res).bounds);
    // `drawoff` shifts the measured box alone; a given rectangle or polygon is taken as it stands.
    for (Vec& point : outline) point += props.drawoff;
  }
  for (Vec& point : outline) point = spot.transform(point);
  return outline;
}

Rect Extent(const std::vector<Layer>& layers, PictureBook& pictures) {
  Rect extent;
  for (const Layer& layer : layers) {
    // An estimate for layers without a picture: at size 20 and no greater width, 160 by 40 about
    // the origin.
    const Vec text_size{std::max(layer.style.width, 8 * layer.style.size), 2 * layer.style.size};
    const Rect own = pictures.Has(layer.picture) ? pictures.Get(layer.picture).bounds
                                                 : Rect::Around({}, text_size);
    extent = Union(extent, layer.clip.value_or(BoxAround(own, layer.placement.transform)));
  }
  return extent;
}

Rect MeasureRig(const Rig& rig, PictureBook& pictures) {
  if (rig.crop) return *rig.crop;
  const std::vector<Placement> placed = PlaceParts(rig, nullptr, 0, {});
  Rect shown;
  Rect all;
  for (size_t i = 0; i < placed.size(); ++i) {
    if (!pictures.Has(rig.parts[i].picture)) continue;
    const Rect box = BoxAround(pictures.Get(rig.parts[i].picture).bounds, placed[i].transform);
    all = Union(all, box);
    // Parts at alpha 0 count only if no visible part gives a box.
    if (placed[i].alpha > 0) shown = Union(shown, box);
  }
  return shown.Empty() ? all : shown;
}

}  // namespace ashenveil::bake
