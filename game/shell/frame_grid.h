#pragma once

#include <string>

#include "engine/scene.h"

namespace ashenveil {

// A nine-piece frame: its corners keep their size while its edges and middle stretch.
struct FrameGrid {
  Vec size;
  Vec corner;
  Vec mid;  // the least that the middle piece shrinks to
};

// Lays out `grd_<name>` about its origin, and moves those of the anchors `pnt_<name>_mid`, `_top`,
// `_bot`, `_lft`, `_rgt`, `_lft_top` ... that exist to its edges. Gives the size it took.
Vec FrameGridSet(Scene& scene, const std::string& name, const FrameGrid& grid);

// How a box follows the size of its text. A zero means no such limit.
struct GridSizing {
  Vec fixed;
  Vec border;
  Vec min;
  Vec max;
};

Vec GetParamsForGrid(const GridSizing& sizing, Vec text_size);

}  // namespace ashenveil
