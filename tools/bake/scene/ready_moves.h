#pragma once

#include <string_view>
#include <vector>

#include "engine/keys.h"

namespace ashenveil::bake {

// A pose on the way through a ready-made move, relative to the pose about which it plays.
struct Beat {
  double when = 0;  // the part of the move's time
  Vec by;
  double turn = 0;  // degrees
  Vec scale{1, 1};
  double alpha = 1;
  Ease ease = Ease::kSmooth;
};

struct ReadyMove {
  // The beats of the part itself, or of one limb of a figure, relative to that limb at rest.
  struct Line {
    std::string_view limb;
    std::vector<Beat> beats;
  };
  enum class Manner {
    kOnce,
    kEnters,   // the part comes into view, whatever its alpha was
    kRepeats,  // a longer time gives more rounds, not a slower one
  };

  std::string_view name;
  double seconds = 0;
  Manner manner = Manner::kOnce;
  std::vector<Line> lines;
};

const std::vector<ReadyMove>& ReadyMoves();

}  // namespace ashenveil::bake
