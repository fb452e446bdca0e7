#pragma once

#include <string>

namespace ashenveil {

// What the game tells the developer tools. `Game::developer_hooks` is null without them.
class DeveloperHooks {
 public:
  virtual ~DeveloperHooks() = default;

  // A level has loaded: the panel is to be built anew.
  virtual void CheaterReset() {}
  virtual void CheaterUpdateRoom(const std::string& /*room*/) {}
  virtual void CheaterUpdateSubroom(const std::string& /*subroom*/) {}  // empty for none
  virtual void CheaterUpdateLocks(bool /*lock*/, bool /*room_lock*/) {}
  virtual void AddInGameDoneOrder(const std::string& /*event*/) {}
  virtual void BbtPrg(const std::string& /*event*/) {}
  virtual bool IsLdCheater() const { return false; }
  virtual bool is_progress_executing_now() const { return false; }  // it is replaying events
  // While the panel runs through events quickly, it collects them through the second call.
  virtual bool InsertFastExecuter() const { return false; }
  virtual void InsertFastExecuterFunc(const std::string& /*event*/) {}
};

}  // namespace ashenveil
