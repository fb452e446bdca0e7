#pragma once

#include "game/session.h"

namespace ashenveil {

class Level : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
