#pragma once

#include "game/session.h"

namespace ashenveil {

class MenuActions : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
