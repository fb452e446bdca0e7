// How large objects are, and what lies under a point.

#include <algorithm>

#include "engine/engine.h"
#include "engine/world.h"

namespace ashenveil {
namespace {

// The corners go round the rectangle, so that neighbours in the list are joined by an edge, as the
// polygon functions expect. An empty rectangle has none and overlaps nothing.
std::vector<Vec> CornersOf(Rect r) {
  if (r.Empty()) return {};
  return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

// The cross product, whose sign tells the side of the line and which is 0 on it. From (0, 0) to
// (10, 0), the point (3, 2) gives 20 and (3, -2) gives -20.
double Side(Vec from, Vec to, Vec point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Each segment's ends must lie strictly on opposite sides of the other. Segments that merely
// touch, or lie along one line, give a product of 0 and do not cross.
bool SegmentsCross(Vec a, Vec b, Vec c, Vec d) {
  return Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0;
}

// Finds the frontmost node by trying the children before the node itself. A node that takes no
// input, is inactive or is ignored hides its whole subtree from the search; an invisible one hides
// only its children and can still be hit.
const Node* Pick(const World& world, const Node& node, Vec point_in_parent, const Node* ignored) {
  const Props& props = node.props;
  if (!props.input || !props.active || &node == ignored) return nullptr;
  const Transform local = node.Local();
  // A node scaled to nothing has no inverse, and no point can be carried into its space.
  if (local.Determinant() == 0) return nullptr;
  const Vec point = local.Inverse()(point_in_parent);
  // This comes before the children are tried, so the crop cuts off their input as well.
  if (props.crop && props.crop_input && !props.crop->Contains(point)) return nullptr;

  if (props.visible) {
    const auto& children = node.BackToFront();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (const Node* hit = Pick(world, **child, point, ignored)) return hit;
    }
  }
  return world.Hits(node, point) ? &node : nullptr;
}

}  // namespace

// Counts the edges that a ray to the right of the point crosses; an odd number means inside. The
// last corner is joined to the first.
bool PolygonContains(const std::vector<Vec>& polygon, Vec point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec a = polygon[i];
    const Vec b = polygon[(i + 1) % polygon.size()];
    // This also skips level edges, so the division below never has a zero divisor. A corner at
    // exactly the point's height counts as above or below alike for both its edges, so it is not
    // counted twice by mistake.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

bool PolygonsOverlap(const std::vector<Vec>& a, const std::vector<Vec>& b) {
  if (a.empty() || b.empty()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      if (SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    }
  }
  // No edges cross: one lies within the other, or they share edges, or they are apart.
  const auto reaches_into = [](const std::vector<Vec>& inner, const std::vector<Vec>& outer) {
    // Corners are nudged a millionth of the way to the centre, because a point right on an edge
    // may count either way. With two equal squares from (0, 0) to (10, 10), the corner (0, 0)
    // moves just inside and they overlap; squares that only share a side move apart.
    const Vec centre = BoundsOf(inner).Centre();
    return std::ranges::any_of(
        inner, [&](Vec corner) { return PolygonContains(outer, Lerp(corner, centre, 1e-6)); });
  };
  return reaches_into(a, b) || reaches_into(b, a);
}

Rect BoundsOf(const std::vector<Vec>& points) {
  if (points.empty()) return {};
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

const Picture* World::PictureAt(const std::string& path) const {
  if (path.empty()) return nullptr;
  const Picture* picture = engine.assets.FindPicture(path);
  if (!picture) engine.trace.ErrorOnce("missing picture " + path);
  return picture;
}

const Picture* World::PictureOf(const Node& node) const {
  // The result is kept in the node, and `props.res` is not looked at again while `picture` is set.
  // A picture that was not found is looked up anew at each call.
  if (!node.picture && node.kind != Kind::kParticles) node.picture = PictureAt(node.props.res);
  return node.picture;
}

std::string World::MarkupOf(const Node& node) const {
  const Props& props = node.props;
  // What stands in an edit field is shown letter for letter, so a typed bracket or brace starts no
  // tag or placeholder.
  if (node.kind == Kind::kTextEdit) return EscapeMarkup(props.text);
  return Substitute(props.raw_text ? props.text : engine.strings.Get(props.text), node.params);
}

const TextLayout& World::LayoutOf(const Node& node) const {
  // Laid out only when the node holds no layout; changed text, style or params show once `layout`
  // is reset.
  if (!node.layout) node.layout = LayOut(MarkupOf(node), node.props.style, engine.fonts);
  return *node.layout;
}

Rect World::DrawBounds(const Node& node) const {
  Rect bounds;
  if (node.kind == Kind::kText || node.kind == Kind::kTextEdit) {
    bounds = LayoutOf(node).bounds;
  } else if (const auto& rig = node.playback.rig) {
    // The rig is scaled about its origin, so the centre moves too: centre (10, 0) and size (4, 4)
    // at scale 2 become (20, 0) and (8, 8).
    bounds = Rect::Around(rig->bounds.Centre() * rig->scale, rig->bounds.Size() * rig->scale);
  } else if (!node.grid.empty()) {
    bounds = BoundsOf(node.grid);
  } else if (const Picture* picture = PictureOf(node)) {
    bounds = picture->bounds;
  }
  bounds.x += node.props.drawoff.x;
  bounds.y += node.props.drawoff.y;
  return bounds;
}

// Takes its shape in the same order as Hits: rectangle, polygon, then drawn bounds. Change both
// together, or overlaps and picking will disagree.
std::vector<Vec> World::HitShape(const Node& node) const {
  if (node.props.input_rect) return CornersOf(*node.props.input_rect);
  if (!node.props.input_polygon.empty()) return node.props.input_polygon;
  return CornersOf(DrawBounds(node));
}

bool World::Hits(const Node& node, Vec local) const {
  if (node.props.input_rect) return node.props.input_rect->Contains(local);
  if (!node.props.input_polygon.empty()) return PolygonContains(node.props.input_polygon, local);
  return DrawBounds(node).Contains(local);
}

const Node* World::PickAt(Vec point, const Node* ignored) const {
  return Pick(*this, *root, point, ignored);
}

}  // namespace ashenveil
