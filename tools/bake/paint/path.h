#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace ashenveil::bake {

using Points = std::vector<Vec>;

// An outline made of straight pieces; curves are cut fine enough to look smooth.
struct Path {
  struct Contour {
    Points points;
    bool closed = true;
  };

  std::vector<Contour> contours;
  bool even_odd = false;  // overlapping contours make holes instead of merging

  Path& Add(const Path& other);
  Path Without(const Path& hole) const;
  Path Mapped(const Transform& transform) const;
  Path Moved(Vec by) const { return Mapped({.dx = by.x, .dy = by.y}); }
  Path Mirrored() const { return Mapped({.xx = -1}); }
  // Pushed about by up to `amount`, in bumps about `bump` units long.
  Path Roughened(double amount, double bump) const;
  Rect Bounds() const;
  bool Contains(Vec point) const;
};

Path Polygon(Points points);
Path Polyline(Points points);
Path BoxPath(Rect box, double round = 0);
Path Ellipse(Vec centre, Vec radii);
inline Path Circle(Vec centre, double radius) { return Ellipse(centre, {radius, radius}); }
// A smooth closed curve through the points.
Path Blob(const Points& points);
// A box whose top is a round or a pointed arch.
Path ArchPath(Rect box, bool pointed = false);
// A pointed oval, as of a leaf or a petal.
Path LeafPath(Vec stem, Vec tip, double width);
// A thick line with round ends that may taper.
Path Rod(const Points& spine, double width, double end_width);
inline Path Rod(const Points& spine, double width) { return Rod(spine, width, width); }
// A shape turned on a lathe about x = 0, from points (radius, y) of its right side.
Path Turned(const Points& profile);
// Nothing when the text is not the `d` of an SVG path.
std::optional<Path> ParseSvgPath(std::string_view text);

// A smooth open curve through the points.
Points Curve(const Points& points);
// Points along a line, `step` apart.
Points Spaced(const Points& line, double step);
// A scroll winding inwards from `angle`, clockwise for positive turns.
Points Spiral(Vec centre, double radius, double angle, double turns);

// Angles here are radians, clockwise on screen from the right.
inline Vec Towards(double angle) { return {std::cos(angle), std::sin(angle)}; }
inline double AngleOf(Vec v) { return std::atan2(v.y, v.x); }
inline double Radians(double degrees) { return degrees * kPi / 180; }
inline Vec Across(Vec v) { return {-v.y, v.x}; }

inline double Right(Rect box) { return box.x + box.w; }
inline double Bottom(Rect box) { return box.y + box.h; }
// The point so far across and so far down the box, both from 0 to 1.
inline Vec Within(Rect box, double u, double v) { return {box.x + box.w * u, box.y + box.h * v}; }
inline Rect Grown(Rect box, double by) {
  return {box.x - by, box.y - by, box.w + 2 * by, box.h + 2 * by};
}
Rect Union(Rect a, Rect b);
Rect Overlap(Rect a, Rect b);

}  // namespace ashenveil::bake
