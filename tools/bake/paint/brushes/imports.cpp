// Brushes whose shapes come from elsewhere: the typeface and SVG documents.

#include <librsvg/rsvg.h>

#include <sstream>

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/touches.h"

namespace ashenveil::bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Letters are traced this large and then scaled, so that hinting leaves them alone.
constexpr double kTracedSize = 256;

// Returns one line's outlines with the baseline at y 0, still at the traced size, so the caller
// has to scale them. An empty line yields no contours.
Path TraceLetters(const std::string& line, bool bold, bool italic) {
  // Unbounded, because cairo leaves out letters that lie far outside a surface.
  const Surface surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr),
                        cairo_surface_destroy);
  const Cairo cairo(cairo_create(surface.get()), cairo_destroy);
  cairo_select_font_face(cairo.get(), "Vollkorn",
                         italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo.get(), kTracedSize);
  cairo_text_path(cairo.get(), line.c_str());
  // Flattening turns curves into straight pieces, so the loop meets only moves, lines and closes.
  // The copy belongs to this function until it is destroyed below.
  cairo_path_t* traced = cairo_copy_path_flat(cairo.get());
  Path letters;
  // A header's length counts itself and the points after it, so a move or line advances by 2 and a
  // close by 1.
  for (int i = 0; i < traced->num_data; i += traced->data[i].header.length) {
    const cairo_path_data_t* piece = &traced->data[i];
    if (piece->header.type == CAIRO_PATH_MOVE_TO) letters.contours.emplace_back();
    // A close carries no point, so reading piece[1] here would take the next header for
    // coordinates.
    if (piece->header.type == CAIRO_PATH_CLOSE_PATH) continue;
    letters.contours.back().points.push_back({piece[1].point.x, piece[1].point.y});
  }
  cairo_path_destroy(traced);
  // Cairo puts a move after each close, which leaves one-point contours behind; these and other
  // shapes without area go here.
  std::erase_if(letters.contours, [](const auto& contour) { return contour.points.size() < 3; });
  return letters;
}

// The lines of the text, centred on the origin from top to bottom.
Path SetText(const Stroke& stroke, bool bold, bool italic) {
  constexpr double kLeading = 1.22;
  constexpr double kCapitalHeight = 0.66;
  const double size = stroke.Length("size", 24);
  const std::string align = stroke.Choice("align", {"center", "left", "right"});
  const double anchor = align == "left" ? 0 : align == "right" ? 1 : 0.5;
  std::istringstream lines(stroke["text"].Text());
  Path text;
  // Starting one line too high puts the first baseline at 0 once the loop has added its step.
  double baseline = -size * kLeading;
  for (std::string line; std::getline(lines, line);) {
    const double scale = size / kTracedSize;
    const Path letters = TraceLetters(line, bold, italic).Mapped({.xx = scale, .yy = scale});
    baseline += size * kLeading;
    // Each line is shifted by its own bounds, so its left edge, middle or right edge lands on x 0.
    text.Add(letters.Moved({-Within(letters.Bounds(), anchor, 0).x, baseline}));
  }
  // The block runs from the first line's capitals to the last baseline. At size 100 two lines span
  // -66 to 122, and a shift of -28 makes that -94 to 94.
  return text.Moved({0, (size * kCapitalHeight - baseline) / 2});
}

void Text(Stroke& stroke) {
  const std::string style = stroke.Choice("style", {"plain", "bold", "italic", "carved", "raised"});
  // Giving a material raises plain, bold and italic text as well; only carved text stays flat with
  // one.
  const bool raised = style == "raised" || (stroke["material"] && style != "carved");
  const Path text = SetText(stroke, style != "plain" && style != "italic", style == "italic");
  const Material material = stroke.Stuff(raised ? "gold" : "ink");
  // Size 24 gives an edge of 0.8; the limits take over below 18 and above 60.
  const double edge = std::clamp(stroke.Length("size", 24) / 30, 0.6, 2.0);
  if (raised)
    return stroke.canvas.Solid(text, material, FinishOf(stroke, {.ink = edge, .bulge = 0}));
  // The pale copy lies a little right and down, and must come before the letters so that only its
  // rim shows.
  if (style == "carved") stroke.canvas.Fill(text.Moved({edge * 0.7, edge}), kGleam.Faded(0.4));
  // The fill that follows covers the inner half of this line, hence the doubled width.
  if (stroke["ink"]) stroke.canvas.Line(text, 2 * FinishOf(stroke, {}).ink, kInk);
  stroke.canvas.Fill(text, material.color);
}

void Svg(Stroke& stroke) {
  const std::string text = stroke.easel.library.SvgOf(stroke.keys());
  const Rect box = stroke["box"].Box(Rect::Around({}, stroke["size"].Size({100, 100})));
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr),
      g_object_unref);
  if (!document) stroke.keys().Fail("this is not an SVG document");
  const Rect window = stroke.canvas.Claim(BoxPath(box), 0);
  if (window.Empty()) return;

  Image image = BlankImage(window);
  // The surface draws straight into the image's pixels without owning them, so the image must
  // outlive it and keep its size.
  const Surface surface(cairo_image_surface_create_for_data(
                            reinterpret_cast<unsigned char*>(image.pixels.data()),
                            CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
                        cairo_surface_destroy);
  const Cairo cairo(cairo_create(surface.get()), cairo_destroy);
  const Transform& t = stroke.canvas.to_pixels();
  // Cairo orders the fields xx, yx, xy, yy, then the offset. Taking off the window's corner makes
  // canvas pixel window.x column 0 of the image.
  const cairo_matrix_t matrix{t.xx, t.yx, t.xy, t.yy, t.dx - window.x, t.dy - window.y};
  cairo_set_matrix(cairo.get(), &matrix);
  const RsvgRectangle viewport{box.x, box.y, box.w, box.h};
  if (!rsvg_handle_render_document(document.get(), cairo.get(), &viewport, nullptr)) {
    stroke.keys().Fail("this SVG document cannot be drawn");
  }
  // Cairo may hold drawing back, so the pixels are complete only after the flush.
  cairo_surface_flush(surface.get());
  stroke.canvas.Lay(image);
}

constexpr Brush kBrushes[] = {
    {"text", "text size style align STUFF ink", Text},
    {"svg", "text file box size", Svg},
};

}  // namespace

std::span<const Brush> ImportBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
