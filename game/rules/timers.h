#pragma once

#include <string>

#include "game/session.h"

namespace ashenveil {

// One-shot timers that run with the level and delete themselves before their action.
class Timers : public Service {
 public:
  using Service::Service;

  void StartTimer(double seconds, Callback action);
  // Replaces a running timer of that name.
  void StartTimer(const std::string& name, double seconds, Callback action = {});
  bool IsRunning(const std::string& name) const { return scene.Exists(name); }
  void Cancel(const std::string& name) { scene.Maybe(name).Delete(); }
};

}  // namespace ashenveil
