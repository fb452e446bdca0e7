#pragma once

#include "game/session.h"

namespace ashenveil {

class Cursors : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
