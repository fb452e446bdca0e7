#pragma once

#include <functional>
#include <string>

#include "game/session.h"

namespace ashenveil {

// The track "<name>_scroll", whose origin is its left end, with the handle "<name>_scroll_slider".
// Its value is a part of the travel, from 0 to 1.
struct Slider {
  std::string name;
  double slider_width = 0;
  std::function<void(double part)> on_set;
  Callback on_drag;  // at every tick while the handle is held
  Callback on_drop;

  // The handle can be dragged, and jumps under a press on the track.
  void Bind(Session& session) const;
  // Moves the handle without reporting it.
  void Place(Scene& scene, double part) const;
};

}  // namespace ashenveil
