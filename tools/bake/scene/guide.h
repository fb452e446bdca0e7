#pragma once

#include <vector>

#include "engine/value.h"
#include "tools/bake/scene/workshop.h"

namespace ashenveil::bake {

// The strategy guide, from the guide.yaml of every folder.
Value ReadGuide(const std::vector<Workshop>& shops);

}  // namespace ashenveil::bake
