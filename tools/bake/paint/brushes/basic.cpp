// Plain shapes, and the brushes that hold other strokes.

#include <utility>

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/touches.h"

namespace ashenveil::bake {
namespace {

// Items are drawn at this nominal size: a size of 200 by 100 gives a scale of 2 by 1.
constexpr double kItemSize = 100;

void Shape(Stroke& stroke) {
  const bool round = stroke["circle"] || stroke["ellipse"] || stroke["blob"];
  const Path region = stroke.Region();
  // These are only defaults for FinishOf: round shapes get the rounded finish, and a box bulges
  // less than other outlines.
  const Finish finish =
      FinishOf(stroke, round ? kRounded : Finish{.bulge = stroke["box"] ? 0.2 : 0.45});
  stroke.canvas.Solid(region, stroke.Stuff("paint"), finish);
  // A negative relief is sunk into the surface, so its edge throws a shadow inwards. The shadow's
  // width is a seventh of the shorter side, up to 12: a box of 42 by 140 gets 6.
  if (finish.relief < 0) {
    const Rect box = region.Bounds();
    InnerShadow(stroke.canvas, region, std::min({box.w / 7, box.h / 7, 12.0}), kShadow.Faded(0.5));
  }
}

void Line(Stroke& stroke) {
  constexpr double kThinnestRod = 2.6;
  const Path spine = stroke["d"] ? ReadSvgPath(stroke["d"]) : Polyline(stroke.Course(false));
  const double width = stroke.Length("width", 4);
  const Material material = stroke.Stuff("black");
  // A thin line with neither material nor ink of its own is filled flat in one colour. At width 2
  // that applies; at the default of 4 the line is a solid rod.
  const bool drawn = width < kThinnestRod && !stroke["material"] && !stroke["ink"];
  Finish finish = FinishOf(stroke, drawn ? kFlat : kRounded);
  // Unless the stroke sets its ink, the outline is held to a quarter of the width, so at width 4
  // it is at most 1.
  if (!stroke["ink"]) finish.ink = std::min(finish.ink, width / 4);
  Path rod;
  // The points are a copy, so a closed contour can get its first point again at the end without
  // changing the spine.
  for (auto [points, closed] : spine.contours) {
    if (closed) points.push_back(points.front());
    rod.Add(Rod(points, width, stroke["taper"].Number(width)));
    // All contours form one rod with one grain. If none is given, the first contour sets it from
    // the line between its ends, and later ones leave it alone.
    if (!finish.grain) finish.grain = -AngleOf(points.back() - points.front());
  }
  if (drawn) return stroke.canvas.Fill(rod, material.color);
  stroke.canvas.Solid(rod, material, finish);
}

void Fill(Stroke& stroke) {
  const Path region = stroke.Region();
  const Rect box = region.Bounds();
  const std::vector<Rgba> colors = stroke.Colors({stroke.Stuff("black").color});
  if (stroke["radial"].Flag(false) && !box.Empty()) {
    // The gradient is laid out on a circle of radius 1, which this stretches to fit the box: 200
    // by 100 gives a scale of 100 by 50. The region is mapped back by the inverse, so that it
    // stays in place. An empty box has no inverse and gets a plain wash.
    const Transform oval = Transform::Of(box.Centre(), 0, box.Size() / 2);
    return stroke.canvas.Transformed(oval, [&] {
      stroke.canvas.Fill(region.Mapped(oval.Inverse()), Gradient{{0, 0}, {1, 0}, colors, true});
    });
  }
  (stroke["across"].Flag(false) ? WashAcross : WashDown)(stroke.canvas, region, colors);
}

// Paints strokes with the enclosing stroke's `material` and `swap` in force.
void PaintInside(Stroke& stroke, const Source& art) {
  Easel& easel = stroke.easel;
  const Source outer = easel.material;
  if (stroke["material"]) easel.material = stroke["material"];
  // Pushed even when the stroke has no swap, so that the pop below always matches. The outer
  // material comes back afterwards, so the strokes that follow are not affected.
  easel.swaps.push_back(stroke["swap"]);
  PaintArt(easel, art);
  easel.swaps.pop_back();
  easel.material = outer;
}

void Group(Stroke& stroke) {
  const auto paint = [&stroke] { PaintInside(stroke, stroke["art"]); };
  if (!stroke["clip"]) return paint();
  // The clip shapes the enclosed strokes and paints nothing itself.
  stroke.canvas.Clipped(ReadBareRegion(stroke["clip"]), paint);
}

void Use(Stroke& stroke) { PaintInside(stroke, stroke.easel.library.Drawing(stroke["name"])); }

void Item(Stroke& stroke) {
  const Vec scale = stroke["size"].Size({kItemSize, kItemSize}) / kItemSize;
  stroke.canvas.Transformed(Transform::Of({}, 0, scale), [&stroke] {
    PaintInside(stroke, stroke.easel.library.Item(stroke["name"]));
  });
}

void Repeat(Stroke& stroke) {
  const int count = stroke.Count("count", 2);
  const Source around = stroke["around"];
  const Vec centre = around.Point({});
  // Without an angle the copies share out the full circle: 6 copies stand 60 degrees apart.
  // Without a centre to go around they do not turn at all.
  const double step_angle = !around ? 0 : Radians(stroke["angle"].Number(360.0 / count));
  const Vec step = around ? stroke["step"].Point({}) : stroke["step"].Point();

  for (int i = 0; i < count; ++i) {
    const Vec shift = step * i + stroke.dice.InDisc(stroke["jitter"].Number(0));
    // Read from right to left: the centre moves to the origin, the copy turns there, then it moves
    // back with its shift added. Copy 0 is neither turned nor stepped, so only jitter can move it.
    stroke.canvas.Transformed(Transform::Of(centre + shift, step_angle * i, {1, 1}) *
                                  Transform{.dx = -centre.x, .dy = -centre.y},
                              [&stroke] { PaintInside(stroke, stroke["art"]); });
  }
}

void Mirror(Stroke& stroke) {
  const auto paint = [&stroke] { PaintInside(stroke, stroke["art"]); };
  paint();
  // Sends each x to twice the axis minus x: with the axis at 30, a point at 10 lands at 50.
  stroke.canvas.Transformed({.xx = -1, .dx = 2 * stroke["x"].Number(0)}, paint);
}

void Scatter(Stroke& stroke) {
  const std::vector<Source> choices = StrokesOf(stroke["art"]);
  // The remainder below needs at least one stroke to choose from.
  if (choices.empty()) stroke.keys().Fail("'art' is missing");
  size_t next = 0;
  for (const Vec at : Scattered(stroke.Region(), stroke.Count("count", 12), stroke.dice)) {
    const double size = 1 + stroke.dice.Spread(stroke["vary"].Number(0.25));
    const double turn = Radians(stroke.dice.Spread(stroke["spin"].Number(30)));
    // The strokes take turns instead of being drawn by lot: 3 strokes on 7 places give 0, 1, 2, 0,
    // 1, 2, 0.
    stroke.canvas.Transformed(Transform::Of(at, turn, {size, size}),
                              [&] { PaintInside(stroke, choices[next++ % choices.size()]); });
  }
}

constexpr Brush kBrushes[] = {
    {"shape", "REGION STUFF ink relief inset bulge grain", Shape},
    {"line", "points d smooth width taper STUFF ink relief grain", Line},
    {"fill", "REGION STUFF colors radial across", Fill},
    {"group", "art clip material swap alone", Group},
    {"use", "name material swap", Use},
    {"item", "name size material swap", Item},
    {"repeat", "art count step around angle jitter material", Repeat},
    {"mirror", "art x material", Mirror},
    {"scatter", "REGION art count vary spin material", Scatter},
};

}  // namespace

// The table lasts as long as the program, so the span never dangles.
std::span<const Brush> BasicBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
