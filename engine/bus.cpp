/*
 * Delivers named messages to handlers whose lifetime the subscribers control. Subscribing stores a
 * weak pointer under the message's name, and Send locks each one just before its turn.
 */
#include "engine/bus.h"

#include <map>
#include <vector>

namespace ashenveil {
namespace {

struct Listener {
  Bus::Handler handler;
  bool once = false;
  // Set before the handler runs, so that a handler which sends the same message again is not
  // called twice.
  bool spent = false;
};

}  // namespace

// The subscriber owns its listener, and the bus only watches it.
struct Bus::Listeners {
  std::map<std::string, std::vector<std::weak_ptr<Listener>>> by_message;

  Subscription Add(const std::string& message, Listener listener) {
    auto& listeners = by_message[message];
    // Ended subscriptions are swept out here, when the same message gains a listener.
    std::erase_if(listeners, [](const auto& watched) { return watched.expired(); });
    auto owned = std::make_shared<Listener>(std::move(listener));
    listeners.push_back(owned);
    return owned;
  }
};

Bus::Bus() : listeners_(std::make_unique<Listeners>()) {}
Bus::~Bus() = default;

Subscription Bus::Subscribe(const std::string& message, Handler handler) {
  return listeners_->Add(message, {std::move(handler)});
}

Subscription Bus::SubscribeOnce(const std::string& message, Handler handler) {
  return listeners_->Add(message, {std::move(handler), /*once=*/true});
}

void Bus::Send(const std::string& message, const Value& params) {
  const auto found = listeners_->by_message.find(message);
  if (found == listeners_->by_message.end()) return;
  // A copy, since a handler may subscribe and so move the vector being walked.
  const auto audience = found->second;
  for (const auto& watched : audience) {
    Handler handler;
    if (const auto listener = watched.lock(); listener && !listener->spent) {
      listener->spent = listener->once;
      // Copied too, so that a handler may end its own subscription while it runs.
      handler = listener->handler;
    }
    if (handler) handler(params);
  }
}

}  // namespace ashenveil
