#pragma once

// Where the driver points. A target is "x,y" in field coordinates, or an object's name. Those
// that give a point throw std::runtime_error for one that cannot be reached.

#include <optional>
#include <string>

#include "engine/engine.h"

namespace ashenveil {

Vec CentreOf(Engine& engine, const std::string& target);

// A point on screen at which the object, or failing that one of its descendants, is the front-most
// hit. That is `preferred` if it will do.
Vec PressPoint(Engine& engine, const std::string& target, std::optional<Vec> preferred = {});
// Whether there is such a point.
bool CanPress(Engine& engine, const std::string& object);

}  // namespace ashenveil
