#pragma once

#include "game/session.h"

namespace ashenveil {

class HiddenObjects : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
