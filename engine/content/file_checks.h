#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace ashenveil {

// The MD5 hash and size of a file, worked out on another thread and answered in a later Poll.
class FileChecks {
 public:
  struct Answer {
    std::optional<std::string> hash;  // lower-case hexadecimal; nothing when the file is unreadable
    int64_t size = 0;
  };
  using Done = std::function<void(Answer)>;

  ~FileChecks();  // waits for what is under way, and answers none of it

  void Ask(const std::string& machine_path, Done done);
  void Poll();  // answers every finished one, in the order they were asked
  size_t InProgress() const { return pending_.size(); }

  static Answer HashOf(const std::string& machine_path);

 private:
  struct Asked {
    std::future<Answer> answer;
    Done done;
  };
  std::vector<Asked> pending_;
};

}  // namespace ashenveil
