#pragma once

#include "game/session.h"

namespace ashenveil {

class ComplexItems : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
