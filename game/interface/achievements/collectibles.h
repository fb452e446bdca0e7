#pragma once

#include "game/session.h"

namespace ashenveil {

class Collectibles : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
