#pragma once

#include "game/session.h"

namespace ashenveil {

class Sounds : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
