#pragma once

#include <functional>
#include <set>
#include <string>

namespace ashenveil {

// The debug trace. An error is something that a sound game never does: tests fail on any.
class Trace {
 public:
  enum class Level { kInfo, kWarning, kError };
  using Sink = std::function<void(Level level, const std::string& line)>;

  Trace();  // writes warnings and errors to standard error

  // The sink becomes standard error, for lines of this level and graver ones.
  void PrintFrom(Level least);
  void SetSink(Sink sink) { sink_ = std::move(sink); }
  const Sink& sink() const { return sink_; }
  void Info(const std::string& line) const { sink_(Level::kInfo, line); }
  void Warning(const std::string& line) const { sink_(Level::kWarning, line); }
  void Error(const std::string& line) const { sink_(Level::kError, line); }
  // For what would otherwise be said at every tick.
  void ErrorOnce(const std::string& line) {
    if (said_.insert(line).second) Error(line);
  }

 private:
  Sink sink_;
  std::set<std::string> said_;
};

}  // namespace ashenveil
