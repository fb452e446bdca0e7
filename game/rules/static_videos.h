#pragma once

#include "game/session.h"

namespace ashenveil {

class StaticVideos : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
