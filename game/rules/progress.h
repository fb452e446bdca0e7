#pragma once

#include "game/session.h"

namespace ashenveil {

class Progress : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
