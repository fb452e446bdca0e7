#pragma once

#include "tools/bake/paint/canvas.h"

namespace ashenveil::bake {

inline constexpr int kAlphaShift = 24;

// One byte of every pixel, from 0 to 1.
Plane ChannelOf(const Image& image, int shift);

// Inks round a mask of a thing of colour `body`, behind the image and a little heavier on the side
// away from the light. Over `below`, what the thing is painted on, the line is lighter where it
// parts the thing from more of the same: a seam within one surface rather than its edge.
void AddOutline(Image& image, const Plane& mask, double pixels, Rgba body, const Image& below);

// Shrinks each column towards the vanishing point, from full size at `near_x`. All in pixels.
void Recede(Image& image, Vec vanish, double near_x);

// How many units the effects spread beyond what was painted.
double ReachOf(const Effects& effects);
// All but the opacity and the blend, which belong to laying the image down.
void ApplyEffects(Image& image, const Effects& effects, double pixels_per_unit);

}  // namespace ashenveil::bake
