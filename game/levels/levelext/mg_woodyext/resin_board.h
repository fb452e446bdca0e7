#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/value.h"

namespace ashenveil {

// A picture of 44 wood fragments. A fragment is pushed in or pulled out; resin dripped in at a
// source spreads through the pushed fragments that hold none yet, one ring at a time. Fragments
// count from 1, as in names and saves.
struct ResinBoard {
  static constexpr int kFragments = 44;
  enum Resin : int { kNone = 0, kRed = 1, kBlue = 2 };

  struct Fragment {
    Resin resin = kNone;
    bool pushed = false;
    bool operator==(const Fragment&) const = default;
  };
  struct Source {
    int fragment;
    Resin resin;
  };
  static constexpr Source kRedSource{23, kRed};
  static constexpr Source kBlueSource{3, kBlue};

  // What each fragment holds in the finished picture, and which it touches.
  static Resin Goal(int fragment);
  static const std::vector<int>& Neighbours(int fragment);

  std::array<Fragment, kFragments> fragments{};

  Fragment& at(int fragment) { return fragments[fragment - 1]; }
  const Fragment& at(int fragment) const { return fragments[fragment - 1]; }

  // Pushes a fragment in, empty, or pulls it out, losing its resin.
  void Toggle(int fragment);
  // Fills what the source reaches, and gives the rings in the order they fill: the first holds
  // the source's own fragment, if it takes resin. Empty when nothing flows.
  std::vector<std::vector<int>> Flood(Source source);

  bool Solved() const;
  Value ToValue() const;
  static std::optional<ResinBoard> FromValue(const Value& saved);
  bool operator==(const ResinBoard&) const = default;
};

}  // namespace ashenveil
