#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/source.h"

namespace ashenveil::bake {

// Gathers all that is wrong with a project, so that one run reports it together. Thread-safe.
class Problems {
 public:
  // Runs `work`; what it throws becomes an error.
  void Try(const std::function<void()>& work);
  void AddError(const Source& where, const std::string& what);
  // Something that is named but not there. The game runs without it; the asset check fails.
  void AddGap(const Source& where, const std::string& what);
  void AddGap(const std::string& place, const std::string& what);

  std::vector<std::string> errors() const;
  std::vector<std::string> gaps() const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string> errors_;
  std::set<std::string> gaps_;
};

// "file:line"
std::string PlaceOf(const Source& source);

// Calls `work` with 0 to count - 1, in that order, on several threads.
void InParallel(size_t count, int threads, Problems& problems,
                const std::function<void(size_t)>& work);

}  // namespace ashenveil::bake
