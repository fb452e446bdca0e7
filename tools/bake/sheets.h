#pragma once

// Contact sheets: every place of the game side by side, to find the one that stands out.

#include <filesystem>

#include "tools/bake/bakery.h"
#include "tools/bake/preview.h"

namespace ashenveil::bake {

// Writes "<level>_<kind>_<page>.jpg" into the folder, each picture under its object's name,
// and prints how well each hidden-object scene hides its things, also into "scenes.txt".
void WriteSheets(const Settings& settings, const PreviewOptions& options,
                 const std::filesystem::path& folder, Problems& problems);

}  // namespace ashenveil::bake
