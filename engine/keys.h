#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace ashenveil {

// The curve of the segment that ends at a key.
enum class Ease : uint8_t { kLinear, kAccelerate, kDecelerate, kSmooth };

// What an animation changes. kPos and kScale take pairs; the others take one number.
enum class Channel : uint8_t {
  kPos,
  kPosX,
  kPosY,
  kPosZ,
  kScale,
  kScaleX,
  kScaleY,
  kAng,
  kAlp,
  kColorR,
  kColorG,
  kColorB,
  kDrawOffX,
  kDrawOffY,
  kCropX,
  kCropY,
  kCropW,
  kCropH,
  kFrame,
};

// {0.3, Ease::kSmooth, 1} or {0.3, Ease::kSmooth, {512, 384}}. One number serves for both of a
// pair.
struct Key {
  double time = 0;  // seconds from the start
  Ease ease = Ease::kLinear;
  Vec value;

  Key() = default;
  Key(auto at, Ease curve, Vec pair) : time(static_cast<double>(at)), ease(curve), value(pair) {}
  template <class Number>
  requires requires(Number n) { static_cast<double>(n); }
  Key(auto at, Ease curve, Number number) : Key(at, curve, Vec{number, number}) {}
};

using Keys = std::vector<Key>;

// Maps the part of a segment's time that has passed to the part of its way.
double Eased(Ease ease, double part);

// The value at a time. Before the first key the way leads from `start`, taken to lie at time 0.
Vec Sample(const Keys& keys, double time, Vec start);

}  // namespace ashenveil
