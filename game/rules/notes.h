#pragma once

#include "game/session.h"

namespace ashenveil {

class Notes : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
