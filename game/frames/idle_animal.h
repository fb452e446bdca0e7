#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/session.h"

namespace ashenveil {

// An animal that crosses a location now and then. It is only seen while one of its clips plays.
class IdleAnimal : public Service {
 public:
  struct Range {
    int min = 0;
    int max = 0;
  };
  struct Habits {
    std::string object;
    std::vector<std::string> clips;
    std::string timer;
    Range first_delay;  // in seconds, like the pause between two crossings
    Range pause;
    std::optional<Range> height;
  };

  IdleAnimal(Session& owner, Habits habits) : Service(owner), habits_(std::move(habits)) {}

  void Start();
  void Stop();  // whether it is waiting or under way

 private:
  int Draw(Range range);
  void Wait(Range seconds);
  void Cross();

  Habits habits_;
};

}  // namespace ashenveil
