#pragma once

#include "game/session.h"

namespace ashenveil {

class Navigation : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
