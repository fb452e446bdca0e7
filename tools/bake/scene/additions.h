#pragma once

// What follows from an object's name, written out as a scene file would have it.

#include <string>

#include "tools/bake/project.h"

namespace ashenveil::bake {

bool IsGate(const std::string& name);

// The gate with its actions and its highlight or sparkles. `area` lies about its origin.
Source CompleteGate(const std::string& name, const Source& spec, Rect area);

// The shadow of an object, and the twin that the hint points at.
Source ShadowOf(const Source& spec);
Source TwinOf(const Source& spec);

// Gives every folder that asks for an `inventory` its holder with the catalogue's items, and moves
// there what the level's scene files add to them.
void AddInventories(Project& project, Problems& problems);

}  // namespace ashenveil::bake
