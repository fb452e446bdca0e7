#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ashenveil {

// Fetches addresses over HTTP and HTTPS, several at once, without a thread of its own: the
// transfers move on and their answers arrive only in Poll, which the main loop calls. So an answer
// never comes inside the call that sent its request, and a stopped request never answers at all.
class WebClient {
 public:
  using Handle = int64_t;

  struct Response {
    long status = 0;      // the server's status, 0 when none came
    std::string failure;  // why no whole answer came; empty when one did
    // The whole body of an answer with a status from 200 to 299; nothing for any other outcome.
    std::optional<std::string> data;
  };
  struct Progress {
    int64_t received = 0;
    int64_t total = 0;  // 0 while the server has not said
  };
  using Answer = std::function<void(Response)>;

  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Any address but one of http or https fails, and that too is answered in a later Poll.
  Handle Send(const std::string& url, Answer answer);
  void Stop(Handle handle);  // a handle that is not in flight is ignored
  std::optional<Progress> ProgressOf(Handle handle) const;

  // Moves the transfers on and then answers every one that has ended, in the order they ended.
  void Poll();
  // Only moves them on; what has ended waits for the next Poll.
  void Perform();
  size_t InFlight() const { return transfers_.size(); }
  size_t Ended() const { return ended_.size(); }

 private:
  struct Transfer;

  void* multi_ = nullptr;
  Handle next_handle_ = 1;
  std::map<Handle, std::unique_ptr<Transfer>> transfers_;
  std::vector<Handle> ended_;  // in the order they ended, still to be answered
};

}  // namespace ashenveil
