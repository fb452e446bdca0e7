#pragma once

#include "game/session.h"

namespace ashenveil {

class SubroomSwitcher : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
