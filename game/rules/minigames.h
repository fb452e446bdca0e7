#pragma once

#include "game/session.h"

namespace ashenveil {

class MiniGames : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
