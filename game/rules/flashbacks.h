#pragma once

#include "game/session.h"

namespace ashenveil {

class Flashbacks : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
