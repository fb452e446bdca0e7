#pragma once

#include <optional>
#include <string>

#include "tools/bake/scene/workshop.h"

namespace ashenveil::bake {

// A picture put together from a place's own: `snapshot` with `size`, `view`, `show`, `hide`,
// `pose` and `marks`.
PicturePlan SnapshotPlan(const Workshop& shop, const Source& spec, double density);

// For recipes.
std::string Describe(std::optional<Rect> rect);

}  // namespace ashenveil::bake
