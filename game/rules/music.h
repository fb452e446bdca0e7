#pragma once

#include "game/session.h"

namespace ashenveil {

class Music : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
