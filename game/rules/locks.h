#pragma once

#include "game/session.h"

namespace ashenveil {

class Locks : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
