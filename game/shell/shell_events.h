#pragma once

#include "game/session.h"

namespace ashenveil {

class ShellEvents : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
