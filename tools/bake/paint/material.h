#pragma once

#include "engine/geometry.h"
#include "tools/bake/paint/rgba.h"

namespace ashenveil::bake {

enum class Texture {
  kPaint,
  kGrain,
  kBark,
  kStone,
  kMarble,
  kMetal,
  kGem,
  kPaper,
  kWeave,
  kTwist,
  kFur,
  kHair,
  kRipple,
  kFlame,
  kSmooth
};

// What a thing is made of (media/materials.yaml).
struct Material {
  Rgba color;
  Texture texture = Texture::kPaint;
  double shine = 0;

  Material Toned(double tone) const { return {Tone(color, tone), texture, shine}; }
  Material Dyed(Rgba dye) const { return {dye, texture, shine}; }
};

// One point of a thing's surface. The light always comes from the upper left.
struct SurfacePoint {
  Vec at;        // in the texture, whose grain runs along x
  Vec facing;    // which way the surface leans; nought where it faces the viewer
  double sweep;  // from 1 at the thing's lit corner to -1 at the opposite one
  double depth;  // from 0 at its edge to 1 well inside
};

// How strongly the key light models a whole thing, beyond its edges.
struct Modelling {
  double across = 0.3;       // the fall of light from its lit corner to the opposite one
  double warm_edge = 0.5;    // how far its lit edge warms
  bool surroundings = true;  // it shades what it lies on, and its outline gives way to it
};

// People have a light of their own, laid on by their rig.
inline constexpr Modelling kPersonModelling{.across = 0.17, .warm_edge = 0, .surroundings = false};

// How much lighter or darker the texture is at a point.
double TextureTone(Texture texture, Vec at);
Rgba ColorAt(const Material& material, const SurfacePoint& point, const Modelling& modelling = {});

}  // namespace ashenveil::bake
