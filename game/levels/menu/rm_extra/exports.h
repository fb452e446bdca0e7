#pragma once

#include <string>

#include "engine/engine.h"

namespace ashenveil {

inline constexpr char kExtrasContent[] = "assets/levels/menu/rm_extra/content/";

// These copy a piece of that folder to the user's documents. A failure is traced.
void ExportPicture(Engine& engine, const std::string& name);
void ExportSoundtrack(Engine& engine, int number);
// The program where the build has one, and else its picture.
void ExportScreensaver(Engine& engine, int number);

}  // namespace ashenveil
