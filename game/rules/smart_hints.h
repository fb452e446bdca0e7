#pragma once

#include "game/session.h"

namespace ashenveil {

class SmartHints : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
