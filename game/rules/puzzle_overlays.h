#pragma once

#include "game/session.h"

namespace ashenveil {

class PuzzleOverlays : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
