#pragma once

// Where the story needs the companion.

#include <string>

#include "game/session.h"

namespace ashenveil {

// The object on screen that its arrow should point at: the place itself, or the gate to the
// close-up that holds it. "" when there is none.
std::string SimonTarget(Session& session);

bool WaitsForSimon(Session& session, const std::string& close_up);

}  // namespace ashenveil
