#pragma once

// What the driver tells of the game.

#include <string>

#include "game/session.h"

namespace ashenveil {

Value ObjectReport(Scene& scene, const std::string& name);
Value StateReport(Session& session);
Value EventsReport(Session& session);

}  // namespace ashenveil
