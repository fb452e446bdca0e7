#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace ashenveil {

// A web server on 127.0.0.1 that a test starts, stops and starts again on the same port, and that
// misbehaves on request.
class LoopbackServer {
 public:
  enum class Fault {
    kNone,
    kNotFound,
    kCutOff,      // sends half of what it announced, then drops the connection
    kOtherBytes,  // as many bytes, but not the right ones
    kHang,        // sends half, then waits until the server goes down
  };
  struct Reply {
    std::string body;
    Fault fault = Fault::kNone;
    int faulty = 0;    // the first this many requests have the fault; later ones are answered whole
    size_t chunk = 0;  // when above 0, the body goes out in pieces this large,
    double pause = 0;  // with this many seconds between them
  };

  LoopbackServer() { Start(); }
  ~LoopbackServer() { Stop(); }

  void Serve(const std::string& path, Reply reply) {
    const std::unique_lock lock(mutex_);
    replies_[path] = std::move(reply);
  }
  int Requests(const std::string& path) const {
    const std::unique_lock lock(mutex_);
    const auto found = requests_.find(path);
    return found == requests_.end() ? 0 : found->second;
  }
  int Hanging() const { return hanging_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Goes down, and cuts off whatever it was sending.
  void Stop() {
    if (!server_) return;
    stopping_ = true;
    server_->stop();
    thread_.join();
    server_.reset();
  }
  // Comes back on the port it had.
  void Start() {
    server_ = std::make_unique<httplib::Server>();
    server_->set_keep_alive_max_count(1);
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request, response);
    });
    if (port_ == 0) {
      port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
      server_->bind_to_port("127.0.0.1", port_);
    }
    stopping_ = false;
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // A stop before it listens would be lost, and the server would never end.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    Reply reply;
    int number = 0;
    {
      const std::unique_lock lock(mutex_);
      number = ++requests_[request.path];
      const auto found = replies_.find(request.path);
      if (found == replies_.end()) {
        response.status = 404;
        return;
      }
      reply = found->second;
    }
    const Fault fault = number <= reply.faulty ? reply.fault : Fault::kNone;
    if (fault == Fault::kNotFound) {
      response.status = 404;
      return;
    }
    auto body = std::make_shared<std::string>(reply.body);
    if (fault == Fault::kOtherBytes) {
      for (char& byte : *body) byte = static_cast<char>(byte ^ 0x5a);
    }
    const bool halved = fault == Fault::kCutOff || fault == Fault::kHang;
    const size_t end = halved ? body->size() / 2 : body->size();
    response.set_content_provider(
        body->size(), "application/octet-stream",
        [this, body, end, fault, reply](size_t offset, size_t, httplib::DataSink& sink) {
          if (offset >= end) {
            if (fault == Fault::kHang) {
              ++hanging_;
              while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return false;
          }
          if (reply.pause > 0 && offset > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(reply.pause));
          }
          const size_t size = reply.chunk > 0 ? std::min(reply.chunk, end - offset) : end - offset;
          sink.write(body->data() + offset, size);
          return !stopping_;
        });
  }

  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::map<std::string, int> requests_;
  std::atomic<int> hanging_ = 0;
  std::atomic<bool> stopping_ = false;
  int port_ = 0;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

}  // namespace ashenveil
