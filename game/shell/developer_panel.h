#pragma once

#include <string>

namespace ashenveil {

struct News;

// What the game asks the developer panel. `Game::developer_questions` is null without one.
class DeveloperQuestions {
 public:
  virtual ~DeveloperQuestions() = default;

  virtual bool IsLdCheater() const = 0;
  virtual bool is_progress_executing_now() const = 0;  // it is replaying events
  // While the panel runs through events quickly, it collects them through the second call.
  virtual bool InsertFastExecuter() const = 0;
  virtual void InsertFastExecuterFunc(const std::string& event) = 0;
};

// What the game tells the developer panel. It only listens to the level's news, so nothing in
// the game calls it: `Game::developer_watch`, if set, hears every level from its start on.
class DeveloperWatch {
 public:
  virtual ~DeveloperWatch() = default;

  // The level is about to go, with all its objects: the panel goes with it.
  virtual void CheaterLeave() {}
  // A level has loaded: the panel is to be built anew.
  virtual void CheaterReset() {}
  virtual void CheaterUpdateRoom(const std::string& /*room*/) {}
  virtual void CheaterUpdateSubroom(const std::string& /*subroom*/) {}  // empty for none
  virtual void CheaterUpdateLocks(bool /*lock*/, bool /*room_lock*/) {}
  // Events in the order they were played, while the panel is the level designer's.
  virtual void AddInGameDoneOrder(const std::string& /*event*/) {}
  // A remark about what an event needs was shown.
  virtual void BbtPrg(const std::string& /*event*/) {}
};

// Lets the watch listen to a level's news. The questions, when there are any, decide whether the
// order of the events is the panel's to keep.
void WatchLevel(News& news, DeveloperWatch& watch, const DeveloperQuestions* questions);

}  // namespace ashenveil
