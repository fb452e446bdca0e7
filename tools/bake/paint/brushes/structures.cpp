// Stairs, columns, beams and fences.

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/touches.h"

namespace ashenveil::bake {
namespace {

// Step 0 is the topmost and narrowest. With a box 200 wide and 100 high, 5 steps and a top width
// of 140, each rise is 20 and the half width goes from 70 at the top edge to 100 at the foot. The
// count must be at least 1, since it divides the height.
void Steps(Stroke& stroke, Rect box, int count, double top_width, const Material& material) {
  const double rise = box.h / count;
  const auto half = [&](double step) { return Mix(top_width, box.w, step / count) / 2; };
  for (int i = count - 1; i >= 0; --i) {
    // The 1.0 forces a floating division. In integers i / count would be 0 for each step, and all
    // would land at the top of the box.
    const Vec at = Within(box, 0.5, 1.0 * i / count);
    // The riser is 2 units narrower on both sides than the front of its tread, which therefore
    // overhangs it.
    const Path riser = Turned({{half(i + 1) - 2, rise * 0.4}, {half(i + 1) - 2, rise}}).Moved(at);
    const Path tread =
        Turned({{half(i), 0}, {half(i + 1), rise * 0.36}, {half(i + 1), rise * 0.5}}).Moved(at);
    stroke.canvas.Solid(riser, material.Toned(-0.3), {.relief = 0});
    WashDown(stroke.canvas, riser, {kShadow.Faded(0.5), kShadow.Faded(0)});
    stroke.canvas.Solid(tread.Roughened(0.7, 30), Varied(material.Toned(0.16), stroke.dice, 0.06),
                        {0.8, 0.7, 0});
    if (!stroke["carpet"]) continue;
    const Material carpet = stroke.MaterialAt("carpet", "");
    // The runner takes the middle 60 percent of the step and follows the same slant as the tread,
    // so that it narrows with the stairs.
    const Path runner =
        Turned({{half(i) * 0.6, 0}, {half(i + 1) * 0.6, rise * 0.4}, {half(i + 1) * 0.6, rise}})
            .Moved(at);
    WashDown(stroke.canvas, runner,
             {carpet.color, Tone(carpet.color, 0.25), Tone(carpet.color, -0.45),
              Tone(carpet.color, -0.3)});
  }
}

void Stairs(Stroke& stroke) {
  const Rect box = stroke["box"].Box();
  // Without 'steps' there is one for each 20 units of height, rounded down: a box 130 high gets 6.
  Steps(stroke, box, std::max(1, stroke.Count("steps", static_cast<int>(box.h / 20))),
        box.w * stroke["narrow"].Number(0.7), stroke.Stuff("stone"));
}

void Column(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Rect box = stroke["box"].Box();
  const Material material = stroke.Stuff("marble");
  const bool broken = stroke["broken"].Flag(false);
  const double w = box.w;
  // From here on the origin is the middle of the box's top edge and y runs down to box.h. Nearly
  // all measures are shares of the width, and the base and capital reach out past the sides of the
  // box.
  canvas.Transformed({.dx = box.Centre().x, .dy = box.y}, [&] {
    ContactShadow(canvas, {0, box.h}, w * 1.5);
    // The corners run clockwise from the top right, so the jagged points of a broken column, added
    // from left to right, close the outline along its top. On a whole column the flat top at 0.3
    // of the width is hidden by the capital.
    Points outline{{w * 0.44, w * 0.3},
                   {w * 0.5, box.h - w * 0.3},
                   {-w * 0.5, box.h - w * 0.3},
                   {-w * 0.44, w * 0.3}};
    for (int i = -2; broken && i <= 2; ++i)
      outline.push_back({i * w * 0.16, stroke.dice.Between(0, w * 0.5)});
    const Path shaft = Polygon(outline);
    canvas.Solid(shaft, material, {.relief = 0.4, .bulge = 0.5});
    canvas.Clipped(shaft, [&] {
      // The grooves crowd together and get thinner towards the sides, from 0.09 of the width in
      // the middle to 0.053 at the outermost, which makes the flat shaft look round.
      for (const double x : {-0.37, -0.21, 0.0, 0.21, 0.37}) {
        canvas.Line(Polyline({{x * w * 0.9, 0}, {x * w, box.h}}), w * (0.09 - std::abs(x) * 0.1),
                    kShadow.Faded(0.2));
      }
    });
    WashAcross(canvas, shaft,
               {kShadow.Faded(0.15), kShadow.Faded(0), kShadow.Faded(0.15), kShadow.Faded(0.5)});
    canvas.Solid(BoxPath({-w * 0.6, box.h - w * 0.42, w * 1.2, w * 0.2}, w), material, kRounded);
    canvas.Solid(BoxPath({-w * 0.7, box.h - w * 0.24, w * 1.4, w * 0.24}), material);
    // A broken column keeps its base but has no capital.
    if (broken) return;
    canvas.Solid(BoxPath({-w * 0.54, w * 0.14, w * 1.08, w * 0.26}, w), material, kRounded);
    for (const double side : {-1, 1}) {
      const Vec scroll{side * w * 0.54, w * 0.32};
      Stud(canvas, scroll, w * 0.19, material);
      canvas.Line(Polyline(Spiral(scroll, w * 0.15, -kPi / 2, side * 1.7)), 1, kInk.Faded(0.55));
    }
    canvas.Solid(BoxPath({-w * 0.72, 0, w * 1.44, w * 0.16}), material);
  });
}

void Beam(Stroke& stroke) {
  const Points points = ReadPoints(stroke["points"]);
  // Each pair of neighbouring points gets a timber of its own, so fewer than two points draw
  // nothing.
  for (size_t i = 1; i < points.size(); ++i) {
    Timber(stroke, points[i - 1], points[i], stroke.Length("width", 26), stroke.Stuff("darkwood"));
  }
}

void Fence(Stroke& stroke) {
  const std::string kind = stroke.Choice("kind", {"wood", "iron", "balustrade"});
  const Points ends = ReadPoints(stroke["points"]);
  const Vec heights = stroke["height"].Size({90, 90});
  const Material material = stroke.Stuff(kind == "wood"   ? "greywood"
                                         : kind == "iron" ? "iron"
                                                          : "marble");
  // With the usual heights of 90 the gap is 13.5 for iron and 22.5 for the other kinds.
  const Points posts = Spaced(
      ends, stroke.Length("gap", (heights.x + heights.y) * (kind == "iron" ? 0.075 : 0.125)));
  // Two posts are the least that height_at can work with, as it divides by their number less one.
  if (posts.size() < 2) stroke.keys().Fail("this fence is too short");
  // Heights run evenly from the first post to the last: with 90 and 50 over five posts, the middle
  // one is 70 high.
  const auto height_at = [&](size_t i) {
    return Mix(heights.x, heights.y, i / (posts.size() - 1.0));
  };
  const auto rail = [&](double up, double width) {
    Points line;
    for (size_t i = 0; i < posts.size(); ++i) line.push_back(posts[i] - Vec{0, height_at(i) * up});
    stroke.canvas.Solid(Rod(line, heights.x * width, heights.y * width), material.Toned(-0.1),
                        {1, 0.8, 0.3, 0});
  };
  // These rails are laid before the posts and so pass behind them.
  if (kind != "balustrade") {
    for (const double up : {0.22, 0.72}) rail(up, kind == "iron" ? 0.03 : 0.1);
  }
  // Post shapes are drawn one unit high with the foot at 0 and up as negative y, and the loop
  // below scales them by each post's height.
  const Path picket = Turned({{0, -1}, {0.085, -0.89}, {0.085, 0}});
  const Path spear = Turned(
      {{0, -1.04}, {0.036, -0.92}, {0.012, -0.88}, {0.028, -0.86}, {0.012, -0.84}, {0.012, 0}});
  const Path baluster = Turned(Curve(
      {{0.08, -0.92}, {0.04, -0.78}, {0.05, -0.58}, {0.1, -0.32}, {0.045, -0.16}, {0.09, -0.05}}));
  for (size_t i = 0; i < posts.size(); ++i) {
    const double wear = kind == "wood" ? 0.07 : 0;
    const Vec scale{height_at(i), height_at(i) * (1 + stroke.dice.Spread(wear))};
    const Path& post = kind == "wood" ? picket : kind == "iron" ? spear : baluster;
    stroke.canvas.Solid(post.Mapped(Transform::Of(posts[i], stroke.dice.Spread(wear), scale)),
                        Varied(material, stroke.dice, wear * 2.5),
                        {0.9, 0.7, kind == "wood" ? 0.1 : 1});
    // An iron fence has a ring in each space between two posts, just under the upper rail. The
    // first post has no neighbour before it to share one with.
    if (kind != "iron" || i == 0) continue;
    const Vec between = Lerp(posts[i - 1], posts[i], 0.5) - Vec{0, height_at(i) * 0.645};
    stroke.canvas.Line(Circle(between, height_at(i) * 0.055), height_at(i) * 0.014,
                       Tone(material.color, -0.4));
  }
  // A balustrade's rails come last because they must cover the cut ends of the balusters, at 0.05
  // and 0.92 of the height.
  if (kind == "balustrade") {
    for (const double up : {0.04, 0.94}) rail(up, 0.13);
  }
}

constexpr Brush kBrushes[] = {
    {"stairs", "box STUFF steps narrow carpet", Stairs},
    {"column", "box STUFF broken", Column},
    {"beam", "points width STUFF", Beam},
    {"fence", "points kind height gap STUFF", Fence},
};

}  // namespace

std::span<const Brush> StructureBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
