#pragma once

#include "game/session.h"

namespace ashenveil {

class HudHandlers : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
