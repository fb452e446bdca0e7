#pragma once

#include "game/session.h"

namespace ashenveil {

class Achievements : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
