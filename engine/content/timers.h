#pragma once

#include <cstdint>
#include <map>

#include "engine/callback.h"

namespace ashenveil {

// One-shot and repeating timers by handle, on a clock that only Advance moves. Clearing a handle
// that is gone, or 0, does nothing.
class Timers {
 public:
  using Handle = int64_t;

  Handle Once(double seconds, Callback done);
  Handle Every(double seconds, Callback tick);
  void Clear(Handle handle);
  // Runs what fell due, in the order of the due times and then of the starts. A timer started on
  // the way waits for the next Advance, and a repeating one fires at most once in each.
  void Advance(double seconds);
  bool Has(Handle handle) const { return timers_.contains(handle); }

 private:
  struct Timer {
    double due = 0;
    double interval = 0;  // 0 for a one-shot
    Callback run;
  };
  Handle Start(double seconds, double interval, Callback run);

  double now_ = 0;
  Handle next_handle_ = 1;
  std::map<Handle, Timer> timers_;
};

}  // namespace ashenveil
