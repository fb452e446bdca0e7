#pragma once

#include "game/session.h"

namespace ashenveil {

class ItemUse : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
