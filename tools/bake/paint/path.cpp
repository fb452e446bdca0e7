/*
 * Builds outlines as lists of points and measures, bends and combines them. AddArc and AddSpan cut
 * the curves into straight pieces for the shape makers, which mostly end in Polygon. Whether a
 * point is inside depends on the winding of the contours unless even_odd is set, so contours that
 * should merge have to run the same way round; the arcs here run clockwise on screen. Curve,
 * Spaced and Spiral give bare points instead, to serve as lines.
 */
#include "tools/bake/paint/path.h"

#include <algorithm>

#include "tools/bake/paint/noise.h"
#include "tools/bake/paint/rgba.h"

namespace ashenveil::bake {
namespace {

void AddArc(Points& points, Vec centre, Vec radii, double from, double to) {
  const double size = std::sqrt(std::max({radii.x, radii.y, 0.0}));
  // With steps growing as the root of the radius, the straight pieces stray from a true arc by at
  // most about 0.06 units at large and small sizes alike. A full circle of radius 100 gets 3 + 87
  // = 90 steps. Both ends are included.
  const int steps = 3 + static_cast<int>(std::abs(to - from) * size * 1.4);
  for (int i = 0; i <= steps; ++i) {
    const Vec way = Towards(Mix(from, to, 1.0 * i / steps));
    points.push_back(centre + Vec{way.x * radii.x, way.y * radii.y});
  }
}

// The stretch from b up to c of a Catmull-Rom spline, with tangents kept short beside short spans.
void AddSpan(Points& points, Vec a, Vec b, Vec c, Vec d) {
  const double length = (c - b).Length();
  // For evenly spaced points this is the usual half of c - a; a short span gets less, which
  // prevents loops. The 1e-9 avoids dividing by zero where points coincide.
  const Vec leave = (c - a) * (length / (length + (b - a).Length() + 1e-9));
  const Vec arrive = (d - b) * (length / (length + (d - c).Length() + 1e-9));
  const int steps = std::clamp(static_cast<int>(length / 3), 6, 24);
  // Stops short of c, so that the next span can begin with it without a double point. A caller
  // with an open curve adds the last point itself.
  for (int i = 0; i < steps; ++i) {
    const double t = 1.0 * i / steps;
    points.push_back(Lerp(b, c, Ease(0, 1, t)) + (leave * (1 - t) - arrive * t) * (t * (1 - t)));
  }
}

}  // namespace

Path& Path::Add(const Path& other) {
  contours.insert(contours.end(), other.contours.begin(), other.contours.end());
  return *this;
}

Path Path::Without(const Path& hole) const {
  // Under the even-odd rule a hole must lie inside the shape: any part that sticks out would be
  // filled. Contours that overlapped and merged before also cut holes in each other now.
  Path holed{contours, true};
  return holed.Add(hole);
}

Path Path::Mapped(const Transform& transform) const {
  Path mapped = *this;
  for (Contour& contour : mapped.contours) {
    for (Vec& point : contour.points) point = transform(point);
    // A mirror would reverse the winding, and the copy would cut holes in its original.
    if (transform.Determinant() < 0) std::ranges::reverse(contour.points);
  }
  return mapped;
}

Path Path::Roughened(double amount, double bump) const {
  Path rough{{}, even_odd};
  for (const auto& [points, closed] : contours) {
    Points bent;
    for (size_t i = 0; i < points.size(); ++i) {
      // The last point of an open contour is its own successor, which gives one step and keeps the
      // line from closing.
      const Vec next =
          closed || i + 1 < points.size() ? points[(i + 1) % points.size()] : points[i];
      // At least six pieces go to a bump, enough to follow its curve: an edge of 30 with bumps of
      // 20 is cut into 1 + 9 = 10.
      const int steps = 1 + static_cast<int>((next - points[i]).Length() * 6 / bump);
      for (int step = 0; step < steps; ++step) {
        const Vec at = Lerp(points[i], next, 1.0 * step / steps);
        const Vec u = at / bump;
        // The second reading is taken elsewhere in the noise; with the same one, points would only
        // shift along a diagonal. The push depends on position alone, so contours that share a
        // point stay joined there.
        bent.push_back(at + Vec{Clouds(u.x, u.y), Clouds(u.x + 9.3, u.y + 5.7)} * amount);
      }
    }
    rough.contours.push_back({std::move(bent), closed});
  }
  return rough;
}

Rect Path::Bounds() const {
  Vec low{1e18, 1e18};
  Vec high = -low;
  for (const Contour& contour : contours) {
    for (const Vec point : contour.points) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Path::Contains(Vec point) const {
  int winding = 0;
  for (const auto& [points, closed] : contours) {
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec a = points[i];
      const Vec b = points[(i + 1) % points.size()];
      // Counting one end of each edge but not the other makes a ray through a corner count once.
      // It also skips level edges, which would divide by zero below.
      if ((a.y > point.y) == (b.y > point.y)) continue;
      if (point.x < Mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) winding += a.y < b.y ? 1 : -1;
    }
  }
  return (even_odd ? winding % 2 : winding) != 0;
}

Path Polygon(Points points) { return {{{std::move(points), true}}}; }
Path Polyline(Points points) { return {{{std::move(points), false}}}; }

Path BoxPath(Rect box, double round) {
  // A radius beyond half the shorter side is cut to that, which makes the ends fully round.
  round = std::min({round, box.w / 2, box.h / 2});
  const Rect core = Grown(box, -std::max(round, 0.0));
  const Points corners{Within(core, 0, 0), Within(core, 1, 0), Within(core, 1, 1),
                       Within(core, 0, 1)};
  if (round <= 0) return Polygon(corners);
  Points points;
  for (int i = 0; i < 4; ++i) {
    // Corner 0, at the top left, turns from pi to 3 pi / 2, from its left side to its top; the
    // others follow clockwise.
    AddArc(points, corners[i], {round, round}, kPi * (i + 2) / 2, kPi * (i + 3) / 2);
  }
  return Polygon(points);
}

Path Ellipse(Vec centre, Vec radii) {
  Points points;
  AddArc(points, centre, radii, 0, 2 * kPi);
  // The arc ends where it began, and a closed contour needs that point once.
  points.pop_back();
  return Polygon(points);
}

Path Blob(const Points& points) {
  const size_t count = points.size();
  Points curve;
  for (size_t i = 0; i < count; ++i) {
    AddSpan(curve, points[(i + count - 1) % count], points[i], points[(i + 1) % count],
            points[(i + 2) % count]);
  }
  return Polygon(curve);
}

Path ArchPath(Rect box, bool pointed) {
  // The cap leaves a quarter of the height for upright sides: a pointed arch in a box of 100 by
  // 100 would rise 80 and is held to 75.
  const double rise = std::min(box.w * (pointed ? 0.8 : 0.5), box.h * 0.75);
  const double spring = box.y + rise;
  Points points{Within(box, 0, 1)};
  if (pointed) {
    // Each side is an arc centred on the foot of the opposite one. After 60 degrees it has crossed
    // half the width, and dividing by sin(60) makes it arrive exactly at the top of the box.
    const Vec radii{box.w, rise / std::sin(kPi / 3)};
    AddArc(points, {Right(box), spring}, radii, kPi, kPi * 4 / 3);
    AddArc(points, {box.x, spring}, radii, -kPi / 3, 0);
  } else {
    AddArc(points, {box.Centre().x, spring}, {box.w / 2, rise}, kPi, 2 * kPi);
  }
  points.push_back(Within(box, 1, 1));
  return Polygon(points);
}

Path LeafPath(Vec stem, Vec tip, double width) {
  const double length = (tip - stem).Length();
  const int steps = length > 24 ? 14 : 6;
  const Vec side = Across(tip - stem) * (width / 2 / (length + 1e-9));
  Points points;
  // Runs from the tip down one side to the stem at i = 0 and back up the other, stopping before it
  // would repeat the tip.
  for (int i = -steps; i < steps; ++i) {
    const double along = std::abs(i) * 1.0 / steps;
    // Zero at both ends and widest about 0.43 of the way along, a little nearer to the stem.
    const double belly = std::sin(kPi * along * (1.3 - 0.3 * along));
    points.push_back(Lerp(stem, tip, along) + side * (i < 0 ? belly : -belly));
  }
  return Polygon(points);
}

Path Rod(const Points& spine, double width, double end_width) {
  double length = 1e-9;
  for (size_t i = 1; i < spine.size(); ++i) length += (spine[i] - spine[i - 1]).Length();
  Path rod;
  double covered = 0;
  for (size_t i = 1; i < spine.size(); ++i) {
    const Vec step = spine[i] - spine[i - 1];
    // Width follows the distance covered: over two equal pieces, 10 to 2 gives radii of 5, 3 and
    // 1. Each piece is its own capsule, and the overlaps at the joints merge only while even_odd
    // is off.
    const double from = Mix(width, end_width, covered / length) / 2;
    covered += step.Length();
    const double to = Mix(width, end_width, covered / length) / 2;
    const double angle = AngleOf(step);
    Points capsule;
    AddArc(capsule, spine[i - 1], {from, from}, angle + kPi / 2, angle + kPi * 3 / 2);
    AddArc(capsule, spine[i], {to, to}, angle - kPi / 2, angle + kPi / 2);
    rod.contours.push_back({std::move(capsule)});
  }
  return rod;
}

Path Turned(const Points& profile) {
  Points points = profile;
  for (size_t i = profile.size(); i-- > 0;) points.push_back({-profile[i].x, profile[i].y});
  return Polygon(points);
}

Points Curve(const Points& points) {
  if (points.size() < 3) return points;
  const size_t last = points.size() - 1;
  Points curve;
  for (size_t i = 0; i < last; ++i) {
    // At either end the missing neighbour is replaced by the end point itself.
    AddSpan(curve, points[i == 0 ? 0 : i - 1], points[i], points[i + 1],
            points[std::min(i + 2, last)]);
  }
  curve.push_back(points.back());
  return curve;
}

Points Spaced(const Points& line, double step) {
  // The floor keeps the loop below finite for a zero or negative step.
  step = std::max(step, 0.25);
  Points spaced;
  double next = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const double length = (line[i] - line[i - 1]).Length();
    for (; next < length; next += step) spaced.push_back(Lerp(line[i - 1], line[i], next / length));
    // What is left of a step carries over the corner. With a step of 4 on two pieces of 10, points
    // fall at 0, 4, 8, 12 and 16.
    next -= length;
  }
  return spaced;
}

Points Spiral(Vec centre, double radius, double angle, double turns) {
  constexpr int kSteps = 28;
  Points points;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = 1.0 * i / kSteps;
    points.push_back(centre + Towards(angle + turns * 2 * kPi * t) * (radius * Mix(1, 0.15, t)));
  }
  return points;
}

Rect Union(Rect a, Rect b) {
  if (a.Empty() || b.Empty()) return a.Empty() ? b : a;
  const Vec low{std::min(a.x, b.x), std::min(a.y, b.y)};
  return {low.x, low.y, std::max(Right(a), Right(b)) - low.x,
          std::max(Bottom(a), Bottom(b)) - low.y};
}

Rect Overlap(Rect a, Rect b) {
  // Boxes that do not meet give a negative size: 0 to 10 against 15 to 20 has a width of -5.
  const Vec low{std::max(a.x, b.x), std::max(a.y, b.y)};
  return {low.x, low.y, std::min(Right(a), Right(b)) - low.x,
          std::min(Bottom(a), Bottom(b)) - low.y};
}

}  // namespace ashenveil::bake
