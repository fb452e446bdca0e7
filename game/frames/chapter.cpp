#include "game/frames/chapter.h"

#include "game/shell/game.h"

namespace ashenveil {

Chapter& Chapter::Of(Session& session) { return dynamic_cast<Chapter&>(session.game.module()); }

}  // namespace ashenveil
