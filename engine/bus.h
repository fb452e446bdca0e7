#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/value.h"

namespace ashenveil {

// Ends the subscription when it is destroyed or assigned to.
using Subscription = std::shared_ptr<void>;

// Named messages, delivered at once and in order of subscription. A handler may send, subscribe and
// unsubscribe; a subscription made during a delivery hears only later messages.
class Bus {
 public:
  using Handler = std::function<void(const Value& params)>;

  Bus();
  ~Bus();

  [[nodiscard]] Subscription Subscribe(const std::string& message, Handler handler);
  [[nodiscard]] Subscription SubscribeOnce(const std::string& message, Handler handler);
  void Send(const std::string& message, const Value& params = {});

 private:
  struct Listeners;
  std::unique_ptr<Listeners> listeners_;
};

}  // namespace ashenveil
