/*
 * Works out where an overlay can lie without covering what the player needs, by plain arithmetic
 * on boxes and with no state. AreasAround gives candidate bands around a box, and FitOverlay takes
 * the first area where the overlay fits clear of the boxes to keep free. LeastInTheWay serves the
 * other case, where one of several fixed places has to be taken and the least harmful is wanted.
 */
#include "game/interface/overlay_place.h"

#include <algorithm>
#include <tuple>

namespace ashenveil {

bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so boxes that merely touch do not overlap. An empty box overlaps
  // nothing and thus never blocks a place.
  return !a.Empty() && !b.Empty() && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

Rect Grown(const Rect& box, double by) {
  return {box.x - by, box.y - by, box.w + 2 * by, box.h + 2 * by};
}

Rect Joined(const Rect& a, const Rect& b) {
  // An empty box is left out, or its corner would stretch the result.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const double left = std::min(a.x, b.x);
  const double top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

std::optional<OverlayFit> FitOverlay(Vec size, const std::vector<OverlayArea>& areas,
                                     const std::vector<Rect>& keep_clear, double smallest) {
  // Keeps the divisions below away from zero.
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  for (const OverlayArea& area : areas) {
    const Rect& room = area.room;
    if (room.Empty()) continue;
    // The 1.0 keeps an overlay from being enlarged. One of 200 by 100 in a room of 100 by 80 gets
    // min(1, 0.5, 0.8) = 0.5 and becomes 100 by 50.
    const double scale = std::min({1.0, room.w / size.x, room.h / size.y});
    if (scale < smallest) continue;
    const Vec fitted = size * scale;
    // The align shares out the space left over: with 30 to spare in height and 0.5, the box lies
    // 15 below the top.
    const Rect box{room.x + (room.w - fitted.x) * area.align.x,
                   room.y + (room.h - fitted.y) * area.align.y, fitted.x, fitted.y};
    const auto covers = [&box](const Rect& kept) { return Overlap(box, kept); };
    // Each area is tried at this one spot and size; if it is blocked, the next area has its turn.
    if (std::ranges::none_of(keep_clear, covers)) return OverlayFit{box, scale};
  }
  return std::nullopt;
}

std::vector<OverlayArea> AreasAround(const Rect& box, const Rect& screen, double gap) {
  const double top = screen.y + gap;
  const double bottom = screen.y + screen.h - gap;
  const double left = screen.x + gap;
  const double right = screen.x + screen.w - gap;
  const double box_right = box.x + box.w;
  const double box_bottom = box.y + box.h;
  // A box close to the edge gives a band of negative size: with the screen at 0, a gap of 10 and
  // the box at 15, the left band is 15 - 10 - 10 = -5 wide.
  return {
      {{left, top, box.x - gap - left, bottom - top}, {1, 0.5}},
      {{box_right + gap, top, right - box_right - gap, bottom - top}, {0, 0.5}},
      {{left, top, right - left, box.y - gap - top}, {0.5, 1}},
      {{left, box_bottom + gap, right - left, bottom - box_bottom - gap}, {0.5, 0}},
  };
}

size_t LeastInTheWay(const std::vector<Rect>& places, const std::vector<Rect>& spots,
                     const std::vector<Rect>& lesser) {
  size_t best = 0;
  std::tuple<int, int, double> best_cost;
  for (size_t index = 0; index < places.size(); ++index) {
    const Rect& place = places[index];
    // Tuples compare from the left, so a cost of (1, 5, 900) beats (2, 0, 10): the area decides
    // only between equal counts.
    std::tuple<int, int, double> cost{0, 0, 0};
    for (const Rect& spot : spots) {
      if (!Overlap(place, spot)) continue;
      const double w = std::min(place.x + place.w, spot.x + spot.w) - std::max(place.x, spot.x);
      const double h = std::min(place.y + place.h, spot.y + spot.h) - std::max(place.y, spot.y);
      ++std::get<0>(cost);
      std::get<2>(cost) += w * h;
    }
    std::get<1>(cost) = static_cast<int>(
        std::ranges::count_if(lesser, [&place](const Rect& spot) { return Overlap(place, spot); }));
    // The first place is taken without comparing, as nothing could be below the initial zeros.
    // With no places at all the result is 0, so the caller must check for that before using it as
    // an index.
    if (index == 0 || cost < best_cost) {
      best = index;
      best_cost = cost;
    }
  }
  return best;
}

}  // namespace ashenveil
