#pragma once

#include <string>

#include "tools/bake/scene/workshop.h"

namespace ashenveil::bake {

// A story video: shots that fill the screen about the rig's origin, one after the other.
Rig ReadStoryboard(const Workshop& shop, const std::string& object, const Source& shots);

}  // namespace ashenveil::bake
