#pragma once

// Small movements that puzzles, scenes and dialogs have in common.

#include <functional>

#include "game/rules/animations.h"

namespace ashenveil {

// From `rest` to `peak` at half time, and back.
Keys ThereAndBack(double rest, double peak, double seconds, Ease ease = Ease::kLinear);

// Red, green and blue alike.
void AnimateBrightness(const Obj& object, const Keys& keys, Callback end = {});

// Runs the wave through the alpha of `light(0)`, `light(1)` and so on.
void GlowInWave(const Wave& wave, const std::function<Obj(int)>& light);

// The end action for `count` animations: it calls `then` after the last of them.
Callback AfterAll(int count, Callback then);

// Of two bars that lie over each other, shows `left` up to that share of the width, and `right`
// from there on. Gives the x of the seam.
double SplitBar(const Obj& left, const Obj& right, double share);

}  // namespace ashenveil
