/*
 * Computes the size of a nine-piece frame and lays it out. GetParamsForGrid turns a text's size
 * into a box size, one axis at a time, and FrameGridSet cuts such a size into a four by four grid
 * of vertices about the frame's origin, then puts the anchors on its edges.
 */
#include "game/shell/frame_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ashenveil {
namespace {

constexpr int kVerticesPerSide = 4;

struct Anchor {
  const char* suffix;
  Vec side;
};

constexpr Anchor kAnchors[] = {
    {"_mid", {0, 0}},      {"_top", {0, -1}},     {"_bot", {0, 1}},
    {"_lft", {-1, 0}},     {"_rgt", {1, 0}},      {"_lft_top", {-1, -1}},
    {"_rgt_top", {1, -1}}, {"_lft_bot", {-1, 1}}, {"_rgt_bot", {1, 1}},
};

// Whole numbers, so that the pieces meet without seams.
std::array<double, kVerticesPerSide> Cuts(double extent, double corner) {
  // The half is rounded down before the corner is taken off: an extent of 101 with a corner of 20
  // gives -50, -30, 30, 50.
  const double half = std::floor(extent / 2);
  return {-half, corner - half, half - corner, half};
}

double Extent(double text, double fixed, double border, double min, double max) {
  // A fixed extent overrides the other limits. Otherwise the maximum is applied last, so it wins
  // over a larger minimum: text 30, border 10, min 60, max 50 gives 50.
  if (fixed > 0) return fixed;
  const double wanted = std::max(text + border, min);
  return max > 0 ? std::min(wanted, max) : wanted;
}

}  // namespace

Vec FrameGridSet(Scene& scene, const std::string& name, const FrameGrid& grid) {
  // A smaller size would let the inner cuts cross and the corners overlap.
  const Vec least = grid.corner * 2 + grid.mid;
  const Vec size{std::max(grid.size.x, least.x), std::max(grid.size.y, least.y)};
  const auto columns = Cuts(size.x, grid.corner.x);
  const auto rows = Cuts(size.y, grid.corner.y);

  const Obj frame = scene["grd_" + name];
  int vertex = 0;
  for (double y : rows) {
    for (double x : columns) frame.SetGridVertex(vertex++, {x, y});
  }
  frame.SetInputRect(Rect::Around({}, size));
  for (const auto& [suffix, side] : kAnchors) {
    scene.Maybe("pnt_" + name + suffix).SetPos({side.x * size.x / 2, side.y * size.y / 2});
  }
  return size;
}

Vec GetParamsForGrid(const GridSizing& sizing, Vec text_size) {
  return {Extent(text_size.x, sizing.fixed.x, sizing.border.x, sizing.min.x, sizing.max.x),
          Extent(text_size.y, sizing.fixed.y, sizing.border.y, sizing.min.y, sizing.max.y)};
}

}  // namespace ashenveil
