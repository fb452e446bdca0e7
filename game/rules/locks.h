#pragma once

#include <set>
#include <string>

#include "game/session.h"
#include "game/shell/rule_services.h"

namespace ashenveil {

// Shuts out the player's input while a sequence runs. The blockers are switches, not counters, and
// are independent of each other.
class Locks : public Service, public RoomLock {
 public:
  using Service::Service;
  void Init() override;

  // Raising answers false when the lock was up already: whoever raised it will lower it.
  bool Lock(bool locked);
  bool locked() const { return locked_; }
  void LockRm(bool locked) override;
  void LockTask(bool locked);
  void LockCustom(const std::string& name, bool locked);

  // Whether any blocker, tap block or transition keeps the player waiting.
  bool IsBusy() const;

 private:
  void TellDeveloper() const;

  bool locked_ = false;
  bool room_locked_ = false;
  std::set<std::string> custom_;
};

}  // namespace ashenveil
