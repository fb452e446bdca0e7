#pragma once

#include "game/session.h"

namespace ashenveil {

class EventQueue : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
