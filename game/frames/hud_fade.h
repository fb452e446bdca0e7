#pragma once

#include "game/session.h"

namespace ashenveil {

// The bar and the buttons make way for a film that fills the screen, and come back after it.
void ShowHud(Session& session, bool shown, bool fade);

}  // namespace ashenveil
