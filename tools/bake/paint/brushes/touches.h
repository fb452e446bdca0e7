#pragma once

#include "tools/bake/paint/stroke.h"

// Small touches that many brushes share.
namespace ashenveil::bake {

// `usual`, changed by the stroke's `ink`, `relief`, `inset`, `bulge` and `grain`.
Finish FinishOf(const Stroke& stroke, Finish usual);

// Darkens a region inwards from its edge, most of all below its upper edge.
void InnerShadow(Canvas& canvas, const Path& region, double width, Rgba color);
void DropShadow(Canvas& canvas, const Path& region, Vec offset, double strength = 0.55);
// The shadow under a thing that stands on the ground.
void ContactShadow(Canvas& canvas, Vec foot, double width);
// Lays a gradient over a region from its top to its bottom, or from its left to its right.
void WashDown(Canvas& canvas, const Path& region, std::vector<Rgba> colors);
void WashAcross(Canvas& canvas, const Path& region, std::vector<Rgba> colors);
// A blade of grass or a reed, bending over by `lean`.
Path Blade(Vec root, double height, double lean, double width);
void Tuft(Stroke& stroke, Vec root, double height, Rgba color);
// Tongues of fire standing on `foot`.
void Flames(Stroke& stroke, Vec foot, Vec size, Rgba color);
// A squared beam with its grain along it.
void Timber(Stroke& stroke, Vec from, Vec to, double width, const Material& material);
void Stud(Canvas& canvas, Vec at, double radius, const Material& material);
// A halo, and a lamp for `dusk` that reaches further.
void Shine(Stroke& stroke, Vec at, double radius, Rgba color);

// The colour so far along an even gradient.
Rgba Along(const std::vector<Rgba>& colors, double part);
// One stone, board or leaf of many: a little lighter or darker, warmer or cooler.
Rgba Varied(Rgba color, Dice& dice, double amount);
Material Varied(const Material& material, Dice& dice, double amount);
// Random points of a region, the farthest (highest) first.
Points Scattered(const Path& region, int count, Dice& dice);

}  // namespace ashenveil::bake
