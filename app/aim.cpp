/*
 * Turns a target written as text into a point on the field. Text with a comma is read as
 * coordinates; anything else is looked up as an object in the scene. To find where to press, it
 * lays finer and finer grids over the on-screen part of an object's hit area and asks the scene
 * which object each point hits. If neither the object nor its descendants can be hit, the error
 * names the first obstacle found.
 */
#include "app/aim.h"

#include <algorithm>
#include <stdexcept>

#include "app/words.h"

namespace ashenveil {
namespace {

// Points to a side. Odd, so that the centre is one; the fine grids find a sliver that peeps out.
constexpr int kSearchGrids[] = {1, 5, 21, 81};
// The comparison with this limit is also false for infinity and NaN, so those are refused together
// with far points.
constexpr double kFarthestPoint = 1e6;

// Nothing for a name.
std::optional<Vec> AsPoint(const std::string& target) {
  // The comma alone decides: text that has one must parse as two numbers or it throws, and is not
  // tried as a name.
  const size_t comma = target.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto x = ParseNumber<double>(target.substr(0, comma));
  const auto y = ParseNumber<double>(target.substr(comma + 1));
  if (x && y && Vec{*x, *y}.Length() < kFarthestPoint) return Vec{*x, *y};
  throw std::runtime_error(target + " is not a point x,y");
}

Obj Existing(Scene& scene, const std::string& name) {
  if (!scene.Exists(name)) throw std::runtime_error("there is no object " + name);
  return scene[name];
}

// The part of the box around the hit area that the player can see.
Rect ReachableBox(const Display& display, const Obj& object) {
  const std::vector<Vec> outline = object.HitOutline();
  if (outline.empty()) return {};
  const auto [left, right] = std::ranges::minmax(outline, {}, &Vec::x);
  const auto [top, bottom] = std::ranges::minmax(outline, {}, &Vec::y);
  // The sides may reach into the display's margin, but top and bottom stop at the field. An
  // outline wholly outside gives a negative size, so callers ask Empty() first.
  const Vec from{std::max(left.x, -display.SideMargin()), std::max(top.y, 0.0)};
  const Vec to{std::min(right.x, kFieldWidth + display.SideMargin()),
               std::min(bottom.y, kFieldHeight)};
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// From the middle outwards.
std::vector<Vec> GridOver(const Rect& box, int side) {
  std::vector<Vec> points;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      // Points are the centres of the cells: with side 5 and a width of 100 they lie at 10, 30,
      // 50, 70 and 90.
      points.push_back({box.x + box.w * (column + 0.5) / side, box.y + box.h * (row + 0.5) / side});
    }
  }
  std::ranges::stable_sort(points, {}, [&](Vec point) { return (point - box.Centre()).Length(); });
  return points;
}

// The object and its descendants, the nearer ones first.
std::vector<Obj> Family(Scene& scene, const Obj& object) {
  std::vector<Obj> family{object};
  // The list is also the queue of a breadth-first walk. It grows inside the loop, hence the index:
  // push_back may invalidate iterators.
  for (size_t i = 0; i < family.size(); ++i) {
    for (const std::string& child : family[i].children()) family.push_back(scene[child]);
  }
  return family;
}

std::optional<Vec> ExposedPoint(Engine& engine, const Obj& object) {
  const Rect box = ReachableBox(engine.display, object);
  if (box.Empty() || !object.input()) return std::nullopt;
  for (const int side : kSearchGrids) {
    for (const Vec point : GridOver(box, side)) {
      // The hit must be this very object, not a child in front of it. A fully covered object costs
      // 1 + 25 + 441 + 6561 = 7028 picks.
      if (engine.scene.PickAt(point) == object.name()) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec> ExposedPointOfFamily(Engine& engine, const Obj& object) {
  if (!object.InLiveTree()) return std::nullopt;
  for (const Obj& member : Family(engine.scene, object)) {
    if (const auto point = ExposedPoint(engine, member)) return point;
  }
  return std::nullopt;
}

std::string Obstacle(Engine& engine, const Obj& object) {
  Scene& scene = engine.scene;
  if (!object.InLiveTree()) return "it is not on screen";
  // Climbs from the object through its parents, since an ancestor can block it too. Hiding is
  // reported for ancestors but not for the object itself.
  for (Obj link = object; link.Exists(); link = scene[link.parent()]) {
    if (!link.input()) return link.name() + " takes no input";
    if (!link.active()) return link.name() + " is inactive";
    if (!link.visible() && link.name() != object.name()) return link.name() + " is hidden";
  }
  for (const Obj& member : Family(scene, object)) {
    const Rect box = ReachableBox(engine.display, member);
    const std::string hit = box.Empty() ? "" : scene.PickAt(box.Centre());
    if (!hit.empty()) return hit + " is in the way";
  }
  return "it has no hit area on screen";
}

}  // namespace

Vec CentreOf(Engine& engine, const std::string& target) {
  const auto point = AsPoint(target);
  return point ? *point : Existing(engine.scene, target).ScreenCentre();
}

Vec PressPoint(Engine& engine, const std::string& target, std::optional<Vec> preferred) {
  if (const auto point = AsPoint(target)) return *point;
  Scene& scene = engine.scene;
  const Obj object = Existing(scene, target);
  // The preferred point counts when the target itself is hit there; over one of its descendants
  // the full search runs instead.
  if (preferred && scene.PickAt(*preferred) == target) return *preferred;
  if (const auto point = ExposedPointOfFamily(engine, object)) return *point;
  throw std::runtime_error("cannot press " + target + ": " + Obstacle(engine, object));
}

bool CanPress(Engine& engine, const std::string& object) {
  return ExposedPointOfFamily(engine, engine.scene[object]).has_value();
}

}  // namespace ashenveil
