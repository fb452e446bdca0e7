#pragma once

#include "game/session.h"

namespace ashenveil {

class Port : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
