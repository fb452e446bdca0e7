/*
 * Collects failures as text instead of letting them end the run. Messages sit in sets, so repeats
 * merge and the lists come out sorted.
 */
#include "tools/bake/problems.h"

#include <atomic>
#include <thread>

namespace ashenveil::bake {

void Problems::Try(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    // Locked only after `work` has ended, so `work` may itself report problems; the mutex cannot
    // be taken twice by one thread.
    const std::lock_guard lock(mutex_);
    errors_.insert(error.what());
  }
}

void Problems::AddError(const Source& where, const std::string& what) {
  Try([&] { where.Fail(what); });
}

void Problems::AddGap(const Source& where, const std::string& what) {
  AddGap(PlaceOf(where), what);
}

void Problems::AddGap(const std::string& place, const std::string& what) {
  const std::lock_guard lock(mutex_);
  gaps_.insert(place + ": " + what);
}

std::vector<std::string> Problems::errors() const {
  const std::lock_guard lock(mutex_);
  return {errors_.begin(), errors_.end()};
}

std::vector<std::string> Problems::gaps() const {
  const std::lock_guard lock(mutex_);
  return {gaps_.begin(), gaps_.end()};
}

std::string PlaceOf(const Source& source) {
  return source.file() + ":" + std::to_string(source.line());
}

void InParallel(size_t count, int threads, Problems& problems,
                const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto take_turns = [&] {
    for (size_t index = next++; index < count; index = next++) problems.Try([&] { work(index); });
  };
  // Declared last and so destroyed first: the jthreads join before `next` and `take_turns` go. The
  // calling thread takes turns too.
  std::vector<std::jthread> others;
  for (int i = 1; i < threads; ++i) others.emplace_back(take_turns);
  take_turns();
}

}  // namespace ashenveil::bake
