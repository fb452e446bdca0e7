#pragma once

#include "game/session.h"

namespace ashenveil {

class Interface : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
