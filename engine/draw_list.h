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

// Stands for all that a draw list is made of: while it stays the same, so does the list, and a
// window need not make it anew.
struct DrawStamp {
  uint64_t changes = 0;  // to the objects, their texts and their motion
  std::string focus;
  bool caret_shown = false;
  bool operator==(const DrawStamp&) const = default;
};
DrawStamp StampOf(Engine& engine);

// For a script's game, which has no window to do it: makes the list now and then while the stamp
// stands still, and traces an error when it has changed all the same. A window would have gone on
// showing the old picture.
class StampCheck {
 public:
  void AfterTick(Engine& engine);

 private:
  static constexpr int kTicksBetweenLooks = 4;
  std::optional<DrawStamp> stamp_;
  std::optional<std::vector<DrawItem>> items_;  // made under that stamp
  int64_t ticks_ = 0;
};

}  // namespace ashenveil
