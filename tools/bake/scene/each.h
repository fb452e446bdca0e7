#pragma once

#include <vector>

#include "tools/bake/source.h"

namespace ashenveil::bake {

// Puts the values of `row` in place of "$name" and "${name}", in keys and texts alike.
Source Fill(const Source& pattern, const Source& row);

// One named entry for each row of the entry's `each`; without that key, the entry itself.
std::vector<Source::Entry> Expand(const Source::Entry& entry);

// `base` with the keys of `changes` set.
Source Merge(const Source& base, const Source& changes);

}  // namespace ashenveil::bake
