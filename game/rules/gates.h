#pragma once

#include "game/session.h"

namespace ashenveil {

class Gates : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
