#pragma once

#include <string>

#include "game/session.h"

namespace ashenveil {

// The layer that holds the open close-up.
inline constexpr char kSubroomLayer[] = "subroom";

// Flies one close-up in over the shown room, which stands still meanwhile, and out again.
class SubroomSwitcher : public Service {
 public:
  using Service::Service;

  // False, and nothing happens, while one is held or when there is no such object.
  bool Open(const std::string& subroom, Vec start, Vec end);
  void Close();

  // The close-up held, until it has flown out; empty for none.
  const std::string& current() const { return current_; }
  bool IsAnim() const { return phase_ == Phase::kOpening || phase_ == Phase::kClosing; }
  bool close_anim() const { return phase_ == Phase::kClosing; }

 private:
  enum class Phase { kEmpty, kOpening, kOpen, kClosing };

  void FlyIn(Vec end, Vec size);
  void FlyOut();
  void FinishOpening();
  void FinishClosing();

  Phase phase_ = Phase::kEmpty;
  std::string current_;
  Vec start_;
};

}  // namespace ashenveil
