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

// Every loose thing rests on a contact shadow: each prop, item, placed drawing, jar, book row,
// barrel, crate and chest of the backdrop of a location, a close-up, a complex item or a
// hidden-object scene, and each stroke of a listed thing ("spr_<scene>_aaa"). What hangs from a
// `nail_and_string`, or says `contact: false`, has none; outside the scenes neither has one with a
// `shadow` of its own (it hangs, or already lies on that), nor one high on a location's walls. A
// pick-up outside the scenes gets its patch as a child, `ContactNameOf` it, that the bar leaves
// behind; one with a `shadow` or `contact: false` gets none.
Source WithContactShadows(const std::string& name, const Source& spec, bool in_scene);
std::string ContactNameOf(const std::string& pickup);

// Gives every folder that asks for an `inventory` its holder with the catalogue's items, and moves
// there what the level's scene files add to them.
void AddInventories(Project& project, Problems& problems);

}  // namespace ashenveil::bake
