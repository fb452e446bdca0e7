#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace ashenveil {

// Whether two boxes share more than an edge.
bool Overlap(const Rect& a, const Rect& b);
Rect Grown(const Rect& box, double by);
// The smallest box that holds both.
Rect Joined(const Rect& a, const Rect& b);

// A part of the screen where an overlay may settle, and where in it: 0 is the left or top, 1
// the right or bottom.
struct OverlayArea {
  Rect room;
  Vec align{0.5, 0.5};
};

// Where an overlay lies, and how far it has shrunk to fit.
struct OverlayFit {
  Rect box;
  double scale = 1;
};

// The first of the areas, in order, that holds an overlay of that size at no less than
// `smallest` of it, without covering any of the boxes to keep clear. None when no area does: the
// overlay then waits.
std::optional<OverlayFit> FitOverlay(Vec size, const std::vector<OverlayArea>& areas,
                                     const std::vector<Rect>& keep_clear, double smallest);

// The four bands of the screen that lie beside, above and below a box, each `gap` away from it and
// from the screen's edges, and settling towards the box: left, right, above, below.
std::vector<OverlayArea> AreasAround(const Rect& box, const Rect& screen, double gap);

// Of the places, in order of preference, the index of the one that overlaps the fewest spots;
// among those, the one that overlaps the fewest of the lesser spots, then the one that covers the
// least of the spots' area, and then the earliest.
size_t LeastInTheWay(const std::vector<Rect>& places, const std::vector<Rect>& spots,
                     const std::vector<Rect>& lesser = {});

}  // namespace ashenveil
