#pragma once

#include "tools/bake/paint/library.h"
#include "tools/bake/paint/painter.h"

namespace ashenveil::bake {

// The keys of a character that hold drawings of its own.
inline constexpr const char* kCharacterDrawings[] = {"behind",  "on_face",    "on_ear",
                                                     "on_lip",  "on_head",    "on_body",
                                                     "on_back", "head_marks", "body_marks"};

std::vector<FigurePart> FigureParts(const Library& library, const Source& figure);

}  // namespace ashenveil::bake
