#include "engine/content/timers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ashenveil {
namespace {

// Below a tick a repeating timer would only fire at every Advance anyway.
constexpr double kShortestInterval = 1.0 / 60;

}  // namespace

Timers::Handle Timers::Once(double seconds, Callback done) {
  return Start(seconds, 0, std::move(done));
}

Timers::Handle Timers::Every(double seconds, Callback tick) {
  const double interval = std::max(seconds, kShortestInterval);
  return Start(interval, interval, std::move(tick));
}

Timers::Handle Timers::Start(double seconds, double interval, Callback run) {
  const Handle handle = next_handle_++;
  timers_.emplace(handle, Timer{now_ + std::max(seconds, 0.0), interval, std::move(run)});
  return handle;
}

void Timers::Clear(Handle handle) { timers_.erase(handle); }

void Timers::Advance(double seconds) {
  now_ += std::max(seconds, 0.0);
  const Handle last_before = next_handle_ - 1;
  std::vector<std::pair<double, Handle>> due;
  for (const auto& [handle, timer] : timers_) {
    if (handle <= last_before && timer.due <= now_) due.emplace_back(timer.due, handle);
  }
  std::sort(due.begin(), due.end());
  for (const auto& [when, handle] : due) {
    const auto found = timers_.find(handle);
    if (found == timers_.end()) continue;
    // A copy, since the timer may be cleared, or a new one started, while it runs.
    const Callback run = found->second.run;
    if (found->second.interval > 0) {
      found->second.due = std::max(found->second.due + found->second.interval, now_);
    } else {
      timers_.erase(found);
    }
    if (run) run();
  }
}

}  // namespace ashenveil
