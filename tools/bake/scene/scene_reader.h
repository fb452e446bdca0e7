#pragma once

#include "tools/bake/scene/workshop.h"

namespace ashenveil::bake {

// The objects of the workshop's folder, parents first. Their pictures and effects are entered but
// not painted, so rigs have no bounds yet.
FolderScene ReadScene(const Workshop& shop);

}  // namespace ashenveil::bake
