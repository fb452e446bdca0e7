// Carved panels, frames, scrollwork and paper.

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/touches.h"

namespace ashenveil::bake {
namespace {

// Builds carved work by stacking closed paths, each painted over the last. Frame and Panel take
// smaller copies of their region from Shrunk and cut them out of each other with Without, which
// leaves rings that are filled in different tones; CornerPieces and Beads then go on top. Tendril
// is the shared motif, used by the corners and by Flourish. Paper works alone, with Scribble for
// its writing.
constexpr Finish kFiligree{.ink = 0.9, .relief = 0.3, .bulge = 1};

// The region drawn so much smaller on every side.
Path Shrunk(const Stroke& stroke, double by) {
  // Returns an empty path when nothing would be left inside.
  const Path region = stroke.Region();
  const Rect box = region.Bounds();
  const Rect inner = Grown(box, -by);
  if (inner.Empty()) return {};
  // A rounded box is rebuilt, not scaled, so that its border stays even at the corners: round 20
  // shrunk by 10 gets a radius of 12.
  if (stroke["box"] && stroke["round"]) return BoxPath(inner, stroke["round"].Number() - by * 0.8);
  // Other shapes are centred on the origin, scaled on each axis and put back. A 200 by 100 box
  // shrunk by 10 is scaled by 0.9 and 0.8, so its bounds move in by exactly 10, though slanted
  // edges may not.
  return region.Moved(-box.Centre())
      .Mapped(Transform::Of(box.Centre(), 0, {inner.w / box.w, inner.h / box.h}));
}

// A tendril and its leaves, 100 units long, growing to the right from the origin.
Path Tendril() {
  Points stem = Curve({{0, 0}, {18, 7}, {38, 2}, {58, -7}});
  // The curl is appended to the stem's points, so both are drawn as one rod.
  for (const Vec point : Spiral({72, 5}, 13, -kPi / 2, 1.3)) stem.push_back(point);
  Path tendril = Rod(stem, 8, 4);
  tendril.Add(Rod(Spiral({24, 17}, 11, -kPi / 2, 1.2), 6, 3.5));
  tendril.Add(LeafPath({28, 4}, {46, -17}, 10)).Add(LeafPath({80, -4}, {106, -3}, 9));
  return tendril.Add(LeafPath({42, 2}, {56, 20}, 9));
}

void CornerPieces(Stroke& stroke, Rect box, double length, const Material& metal) {
  const double scale = length / 100;
  Path corner = Tendril();
  // Swapping x and y gives a second tendril down the other side, and the leaf points outwards
  // between the two.
  corner.Add(corner.Mapped({0, 1, 1, 0})).Add(LeafPath({0, 0}, {-17, -17}, 15));
  for (const Vec side : {Vec{0, 0}, Vec{1, 0}, Vec{0, 1}, Vec{1, 1}}) {
    const Vec at = Within(box, side.x, side.y);
    // Flips the piece so that its tendrils run into the box from whichever corner: at the upper
    // right the factors are -scale and scale.
    const Vec mirror = (Vec{1, 1} - side * 2) * scale;
    stroke.canvas.Solid(corner.Mapped(Transform::Of(at, 0, mirror)), metal, kFiligree);
    Stud(stroke.canvas, at, 11 * scale, metal);
    // The gem is smaller than the stud beneath it, which leaves a metal rim round it.
    Stud(stroke.canvas, at, 7 * scale, stroke.MaterialAt("gem", "ruby"));
  }
}

void Beads(Stroke& stroke, const Path& along, double radius, const Material& material) {
  Path beads;
  for (Path::Contour contour : along.contours) {
    // Repeats the first point to close the outline, or the last side would have no beads. The
    // contour is a copy, so `along` is unchanged; it must hold at least one point.
    contour.points.push_back(contour.points.front());
    // Centres lie 2.5 radii apart, which leaves half a radius between beads on a straight run.
    for (const Vec at : Spaced(contour.points, radius * 2.5)) beads.Add(Circle(at, radius));
  }
  stroke.canvas.Solid(beads, material, {.ink = 0.6, .relief = 0, .bulge = 1});
}

// Corner pieces need four corners, so only a box without an arch qualifies.
bool HasCorners(const Stroke& stroke) { return stroke["box"] && !stroke["arched"].Flag(false); }

void Frame(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Material material = stroke.Stuff("gold");
  const Path outer = stroke.Region();
  const Rect box = outer.Bounds();
  // A twelfth of the shorter side, from 5 to 20: a box of 300 by 180 gets 15.
  const double width = stroke.Length("width", std::clamp(std::min(box.w, box.h) / 12, 5.0, 20.0));
  const Path opening = Shrunk(stroke, width);
  if (stroke["fill"]) canvas.Solid(opening, stroke.MaterialAt("fill", ""), kFlat);
  InnerShadow(canvas, opening, width * 0.6, kShadow.Faded(0.6));
  // The whole ring is laid dark first; the two brighter bands after it leave a groove. At width 15
  // they cover 0 to 5.7 and 12 to 15.
  canvas.Solid(outer.Without(opening), material.Toned(-0.35), {});
  canvas.Solid(outer.Without(Shrunk(stroke, width * 0.38)), material, kFiligree);
  canvas.Solid(Shrunk(stroke, width * 0.8).Without(opening), material, {0.6, 0.3, 1});
  if (!stroke["ornate"].Flag(true)) return;
  // 0.59 is midway between 0.38 and 0.8, so the beads sit in the middle of the groove. Below width
  // 9 they are left out.
  if (width >= 9) Beads(stroke, Shrunk(stroke, width * 0.59), width * 0.14, material);
  if (!HasCorners(stroke)) return;
  const double inset = width * 0.45 + stroke["round"].Number(0) * 0.22;
  // The tendrils are capped at a third of each side, so that neighbouring corners do not meet:
  // width 15 in a box of 300 by 180 gives 60, not 69.
  CornerPieces(stroke, Grown(box, -inset), std::min({width * 4.6, box.w / 3, box.h / 3}), material);
}

void Panel(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Material material = stroke.Stuff("darkwood");
  const Path outer = stroke.Region();
  const Rect box = outer.Bounds();
  const double border = stroke.Length("border", std::clamp(std::min(box.w, box.h) / 9, 4.0, 20.0));
  const Path field = Shrunk(stroke, border);
  canvas.Solid(outer, material.Toned(0.08), {.ink = 1.6, .relief = 1.6, .bulge = 0});
  canvas.Solid(field, stroke["fill"] ? stroke.MaterialAt("fill", "") : material.Toned(-0.22),
               kFlat);
  InnerShadow(canvas, field, std::min(border * 1.2, 16.0), kShadow.Faded(0.55));
  // The check for a scalar comes first, so the text is read only from a plain value.
  if (stroke["trim"].IsScalar() && stroke["trim"].Text() == "none") {
    return canvas.Line(field, 1.2, InkFor(material.color));
  }
  const Material trim = stroke.MaterialAt("trim", "brass");
  const double bead = std::clamp(border * 0.24, 1.8, 4.0);
  // A thin ring just outside the field: border 10 gives 2.4, border 20 the full 4.
  canvas.Solid(Shrunk(stroke, border - bead).Without(field), trim, kFiligree);
  // Unless told otherwise, only panels at least 150 on their shorter side get corners.
  if (HasCorners(stroke) && stroke["ornate"].Flag(std::min(box.w, box.h) >= 150)) {
    const double inset = border * 0.7 + stroke["round"].Number(0) * 0.22;
    CornerPieces(stroke, Grown(box, -inset), std::min({border * 3.6, box.w / 3, box.h / 3}), trim);
  }
}

void Flourish(Stroke& stroke) {
  // A tendril reaches x = 106 and is moved by 4, so with its mirror image the pair spans 220.
  const double scale = stroke.Length("width", 200) / 220;
  Path scrolls = Tendril().Moved({4, 0});
  scrolls.Add(scrolls.Mirrored()).Add(LeafPath({0, 16}, {0, -24}, 16));
  stroke.canvas.Solid(scrolls.Mapped({.xx = scale, .yy = scale}), stroke.Stuff("gold"),
                      FinishOf(stroke, kFiligree));
}

// Lines of handwriting faded past reading: each word a soft, worn band of ink with gaps between
// them, never marks that pretend to be letters.
void Scribble(Stroke& stroke, Rect box, int lines) {
  // Zero lines would divide by zero here; the loop below then draws nothing.
  const double pitch = box.h / std::max(lines, 1);
  const double letter = std::clamp(pitch * 0.2, 1.0, 3.4);
  for (int line = 0; line < lines; ++line) {
    // Each line stops up to a fifth short, which gives a ragged right margin.
    const double end = Right(box) - stroke.dice.Between(0, box.w * 0.2);
    const double base = box.y + pitch * (line + 0.5);
    for (double x = box.x; x < end; x += letter * 2.2) {
      Points word;
      const double length = letter * stroke.dice.Between(4, 11);
      const double phase = stroke.dice.Between(0, 6.3);
      for (double along = 0; along <= length && x + along < end; along += letter * 0.5) {
        word.push_back({x + along, base - letter * 0.12 * std::sin(phase + along / letter * 0.9)});
      }
      // Moves on before the check, so a word too short to draw still takes up its place.
      x += length;
      if (word.size() < 2) continue;
      stroke.canvas.Line(Polyline(Curve(word)), letter * 0.75, Hex(0x5a3a20, 0.26));
    }
  }
}

void Paper(Stroke& stroke) {
  const Material material = stroke.Stuff("parchment");
  const Rect box = stroke.Region().Bounds();
  const double side = std::min(box.w, box.h);
  // The edge is rougher on larger sheets, up to 3: a shorter side of 120 gives 2.
  const Path sheet = stroke.Region().Roughened(stroke["torn"].Number(std::min(side / 60, 3.0)), 30);
  stroke.canvas.Solid(sheet, material, {.ink = 0.9, .relief = 0.3, .bulge = 0});
  stroke.canvas.Shade(sheet, [](Vec at) {
    return Hex(0x8a5a24, 0.13 * Ease(0.3, 0.9, Clouds(at.x / 90, at.y / 80)));
  });
  // Two shadows make the worn edge, a wide one and a narrow one over it.
  InnerShadow(stroke.canvas, sheet, std::min(side / 9, 26.0), Hex(0x7a4416, 0.42));
  InnerShadow(stroke.canvas, sheet, std::min(side / 40, 4.0), Hex(0x4a2208, 0.4));
  Scribble(stroke, Grown(box, -side * 0.14), stroke.Count("lines", 0));
}

constexpr Brush kBrushes[] = {
    {"frame", "REGION STUFF width fill ornate gem", Frame},
    {"panel", "REGION STUFF border fill trim ornate gem", Panel},
    {"flourish", "width STUFF ink relief", Flourish},
    {"paper", "REGION STUFF torn lines", Paper},
};

}  // namespace

std::span<const Brush> OrnamentBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
