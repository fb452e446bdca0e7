#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene_data.h"

namespace ashenveil {

class Engine;

// One thing to draw: a piece of a picture, or a run of text. Everything is in field coordinates.
struct DrawItem {
  const Picture* picture = nullptr;  // null for text
  Rect source{0, 0, 1, 1};           // the piece, in parts of the picture's size
  std::array<Vec, 4> corners;        // top left, top right, bottom right, bottom left

  std::string text;
  TextStyle style;      // its colour is the run's own
  Transform transform;  // from the left end of the run's middle height

  Color color;
  double alpha = 1;
  bool additive = false;
  std::optional<Rect> clip;

  bool operator==(const DrawItem&) const = default;
};

// What is on screen, back to front. Two equal lists look the same, so the window need not redraw.
// It is written into `reused`, whose room a window keeps from frame to frame.
std::vector<DrawItem> DrawList(Engine& engine, std::vector<DrawItem> reused = {});

}  // namespace ashenveil
