#pragma once

#include "game/interface/widget.h"

namespace ashenveil {

// An empty place in the HUD for a loading picture. Levels load too fast for any to add it.
class LoadingWidget : public Widget {
 public:
  explicit LoadingWidget(Session& owner) : Widget(owner, "loading") {}
};

}  // namespace ashenveil
