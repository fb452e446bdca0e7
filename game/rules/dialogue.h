#pragma once

#include "game/session.h"

namespace ashenveil {

class Dialogue : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
