#pragma once

#include "game/session.h"

namespace ashenveil {

class Exits : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
