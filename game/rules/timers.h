#pragma once

#include "game/session.h"

namespace ashenveil {

class Timers : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
