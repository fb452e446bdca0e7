#pragma once

#include "game/session.h"

namespace ashenveil {

class Remarks : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
