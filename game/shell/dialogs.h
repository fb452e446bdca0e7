#pragma once

#include "game/session.h"

namespace ashenveil {

class Dialogs : public Service {
 public:
  using Service::Service;
};

}  // namespace ashenveil
