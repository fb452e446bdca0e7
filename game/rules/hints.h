#pragma once

#include "game/session.h"

namespace ashenveil {

class Hints : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
