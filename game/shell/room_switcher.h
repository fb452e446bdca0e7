#pragma once

#include "game/session.h"

namespace ashenveil {

class RoomSwitcher : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
