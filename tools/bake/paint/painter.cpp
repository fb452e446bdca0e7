/*
 * Turns a drawing's strokes into pixels, and into a text that changes with what the drawing uses.
 * Recipe only walks the strokes through Gather, while Paint and SurveyLight run them on a canvas
 * through Render. With a given canvas, FitTo settles the window; without one, Paint runs the
 * strokes twice, first to measure them and then to paint, and trims the result. Studio holds the
 * library that they all read and that Define adds to.
 */
#include "tools/bake/paint/painter.h"

#include <set>

#include "tools/bake/paint/figure/figure.h"
#include "tools/bake/paint/fingerprint.h"
#include "tools/bake/paint/lighting.h"
#include "tools/bake/paint/stroke.h"

namespace ashenveil::bake {
namespace {

constexpr double kLongestSide = 8192;  // pixels
// Light changes slowly: a backdrop's lamps are found on a painting this coarse.
constexpr double kSurveyDensity = 0.25;

// Gathers all that a drawing calls for, each thing once.
void Gather(const Library& library, const Source& art, std::set<std::string>& found) {
  for (const Source& stroke : StrokesOf(art)) {
    const std::string_view brush = BrushOf(stroke).name;
    const Source& keys = stroke.Entries().front().second;
    if (brush == "use" || brush == "item") {
      const Source& used =
          brush == "use" ? library.Drawing(keys["name"]) : library.Item(keys["name"]);
      // Inserting before descending ends the walk when drawings use each other in a ring: the
      // second visit finds its entry already there.
      if (found.insert(keys["name"].Text() + used.Canonical()).second) Gather(library, used, found);
    }
    if (brush == "figure" || brush == "portrait") {
      const Source& character = library.Character(keys["who"]);
      if (found.insert(character.Canonical()).second) {
        for (const char* part : kCharacterDrawings) Gather(library, character[part], found);
      }
    }
    if (brush == "prop") library.Icon(keys["icon"]);
    if (brush == "svg") found.insert(library.SvgOf(keys));
    // Nothing is added to `found` here, since Recipe covers the materials with materials_hash().
    if (keys["material"]) library.MaterialOf(keys["material"]);
    for (const char* inner : {"art", "holds"}) Gather(library, keys[inner], found);
  }
}

Image Render(const Library& library, const Source& art, Rect window, const Transform& to_pixels,
             RoomLight* survey = nullptr) {
  // Checked before the canvas is made, so that an oversized window is never allocated.
  if (window.w > kLongestSide || window.h > kLongestSide) art.Fail("this picture is too large");
  Canvas canvas(window, to_pixels);
  Easel easel{library, canvas};
  easel.survey = survey;
  PaintArt(easel, art);
  Image picture;
  canvas.Rework([&picture](Image& image) { picture = image; });
  return picture;
}

// Keeps one clear pixel all round, so that a turned or scaled sprite has a smooth edge.
Image Trimmed(const Image& image) {
  constexpr uint32_t kFaintest = 2;
  Rect ink;
  for (int y = 0; y < image.height; ++y) {
    const auto row = std::span(image.pixels).subspan(y * image.width, image.width);
    int left = 0;
    int right = image.width;
    while (left < right && row[left] >> 24 < kFaintest) ++left;
    while (left < right && row[right - 1] >> 24 < kFaintest) --right;
    // A row without ink ends with left == right, and Union passes over its empty box.
    ink = Union(ink, {1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
  }
  if (ink.Empty()) return BlankImage({0, 0, 1, 1});
  // Growing by 1 on each side turns ink of 10 by 4 into an image of 12 by 6. The copy below
  // therefore takes width - 2 pixels a row and starts one row down and one pixel in.
  Image trimmed =
      BlankImage(Grown({image.bounds.x + ink.x, image.bounds.y + ink.y, ink.w, ink.h}, 1));
  for (int y = 0; y < ink.h; ++y) {
    std::copy_n(&image.pixels[static_cast<size_t>((ink.y + y) * image.width + ink.x)],
                trimmed.width - 2, &trimmed.pixels[(y + 1) * trimmed.width + 1]);
  }
  return trimmed;
}

}  // namespace

struct Painter::Studio {
  explicit Studio(const std::filesystem::path& root) : library(root) {}
  Library library;
};

Painter::Painter(const std::filesystem::path& root) : studio_(std::make_unique<Studio>(root)) {}
// Defined here, where Studio is complete; unique_ptr could not delete it from the header.
Painter::~Painter() = default;

void Painter::Define(const std::string& name, const Source& art) {
  studio_->library.Define(name, art);
}

bool Painter::HasItem(const std::string& item) const {
  return studio_->library.items().contains(item);
}

std::string Painter::Recipe(const Source& art) const {
  std::set<std::string> used;
  Gather(studio_->library, art, used);
  std::string recipe = std::string(PaintFingerprint()) +
                       std::to_string(studio_->library.materials_hash()) + art.Canonical();
  // The set is sorted, so the order in which the parts were found does not alter the text.
  for (const std::string& part : used) recipe += part;
  return recipe;
}

namespace {

struct Fit {
  Rect window;
  Transform to_pixels;
};

Fit FitTo(const Source& art, Rect canvas, double pixels_per_unit) {
  if (canvas.Empty()) art.Fail("the canvas is empty");
  // Whole pixels, and at least one each way: a canvas 1 unit wide at a density of 0.25 would
  // otherwise round to nothing.
  const Rect window{0, 0, std::max(1.0, std::round(canvas.w * pixels_per_unit)),
                    std::max(1.0, std::round(canvas.h * pixels_per_unit))};
  // The canvas corner is moved to the origin first and scaled after. Each axis has its own scale,
  // so the canvas fills the rounded window exactly: 10.3 units on 10 pixels scale by about 0.97.
  return {window, Transform{.xx = window.w / canvas.w, .yy = window.h / canvas.h} *
                      Transform{.dx = -canvas.x, .dy = -canvas.y}};
}

}  // namespace

std::optional<RoomLight> Painter::SurveyLight(const Source& art, Rect canvas) const {
  const Fit fit = FitTo(art, canvas, kSurveyDensity);
  RoomLight light{.picture = canvas, .key = {canvas.x, canvas.y}};
  // The picture itself is thrown away; the painting fills in `light` on the way.
  Render(studio_->library, art, fit.window, fit.to_pixels, &light);
  if (!light.found) return std::nullopt;
  return light;
}

Image Painter::Paint(const Source& art, std::optional<Rect> canvas, double pixels_per_unit) const {
  const Library& library = studio_->library;
  if (canvas) {
    const auto [window, fit] = FitTo(art, *canvas, pixels_per_unit);
    Image image = Render(library, art, window, fit);
    // Bounds go back to the caller's exact units, since the window was rounded to whole pixels.
    image.bounds = *canvas;
    return image;
  }
  const Transform to_pixels{.xx = pixels_per_unit, .yy = pixels_per_unit};
  // A canvas without a window serves to measure: the strokes run once to learn what they cover, in
  // pixels, and that becomes the window of the real painting.
  Canvas ruler(std::nullopt, to_pixels);
  Easel easel{library, ruler};
  PaintArt(easel, art);
  const Rect window = ruler.measured().Empty() ? Rect{0, 0, 1, 1} : ruler.measured();
  Image image = Trimmed(Render(library, art, window, to_pixels));
  // Trimmed leaves the bounds in pixels; callers get them in units.
  image.bounds = BoxPath(image.bounds).Mapped(to_pixels.Inverse()).Bounds();
  return image;
}

std::vector<FigurePart> Painter::Figure(const Source& figure) const {
  return FigureParts(studio_->library, figure);
}

}  // namespace ashenveil::bake
