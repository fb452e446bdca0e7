#pragma once

// The light that a backdrop's `dusk` casts, carried over to the things that lie in front of it.

#include <vector>

#include "tools/bake/paint/image.h"
#include "tools/bake/paint/rgba.h"

namespace ashenveil::bake {

// A source of light that has been painted. While a picture is painted it is in pixels; in a
// `RoomLight`, in the backdrop's units.
struct Lamp {
  Vec at;
  double radius;
  Rgba color;
  double halo = 0;  // the radius of the glow painted round it, as strong as `kHalo`
};

// How strongly the glow round a painted light adds its colour at its middle, about as `light` and
// a flame paint it.
inline constexpr double kHalo = 0.5;

// How the dusk of a backdrop lights a point of it.
struct RoomLight {
  Rect picture;            // the backdrop's canvas
  Rgba ambient{1, 1, 1};   // what the dark multiplies the paint by
  Rgba edges{0, 0, 0, 0};  // the vignette's colour, as strong as it is opaque
  Vec key;                 // where the strongest light comes from
  Rgba key_color = kLamplight;
  std::vector<Lamp> lamps;  // the pools
  bool found = false;       // whether the backdrop has a dusk at all
  double timid = 0;         // how much deeper the dusk went, for it was flat

  // The factor for each channel of the paint at that point, as the dusk works it out.
  Rgba At(Vec at) const;
  // What the painted halos of its lights add at that point.
  Rgba GlowAt(Vec at) const;
  // How strongly the vignette darkens that point.
  double EdgeAt(Vec at) const;
};

// How much the key light lifts a picture at a point, from a little above 1 beside it to a little
// below at the far side: a broad fall of light across walls, floors and skies.
double KeyFalloff(Vec key, Rect picture, Vec at);

// The darkest tenth of a picture is as deep as it should be at this brightness; by this one it
// reads flat.
inline constexpr double kDeepDark = 0.07;
inline constexpr double kTimidDark = 0.15;
// Deepening leans cool: blue darkens less than red.
inline constexpr double kDeeperGreen = 0.95;
inline constexpr double kDeeperBlue = 0.8;

// How much a timid dusk (`timid` from 0 to 1) darkens a point: towards the side away from the key
// light and into the corners, sparing the pools of its lamps (`pool`, their brightness there).
double Deepening(double timid, Vec key, Rect picture, Vec at, double pool);

// Lights a picture of a thing painted alone as the room lights what lies where it lies: darker and
// cooler in the dark, warmer by a lamp, its edge facing the key light lit and its far side deeper.
// `strength` is how far towards the room's own light it goes; `to_room` leads from the picture's
// units to the room's.
void LightThing(Image& image, const RoomLight& room, const Transform& to_room, double strength);

}  // namespace ashenveil::bake
