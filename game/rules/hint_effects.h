#pragma once

#include "game/session.h"

namespace ashenveil {

class HintEffects : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
