#pragma once

#include "game/session.h"

namespace ashenveil {

class Animations : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
