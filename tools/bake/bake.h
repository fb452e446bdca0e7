#pragma once

#include <functional>

#include "tools/bake/bakery.h"

namespace ashenveil::bake {

// Hears of every finished picture and sound, one call at a time.
using ProgressReport = std::function<void(size_t done, size_t all)>;

// Brings the asset folder up to date; false when there was nothing to do. What has no mistake is
// baked even when something else has one.
bool Bake(const Settings& settings, Problems& problems, const ProgressReport& report = {});

// Reports what scenes and code name and the project lacks. It paints nothing.
void CheckAssets(const Settings& settings, Problems& problems);

}  // namespace ashenveil::bake
