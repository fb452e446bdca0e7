#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/session.h"

namespace ashenveil {

// The room of a handler that any pass runs.
inline constexpr char kInstant[] = "instant";

// Carries the effects of story events to the scene. A handler is bound to the room whose objects it
// changes, and once its channel is fired it waits in the queue until that room is shown or entered.
class EventQueue : public Service {
 public:
  using Service::Service;
  void Init() override;

  // A channel is an event's name, or one of its stages: "use_key", "use_key_end".
  void AddSubscriber(const std::string& channel, Callback func, std::string room = kInstant);
  void AddSubscribersToQueue(const std::string& channel);
  // One pass: takes out and runs, in order, what waits for this room or is instant.
  void CallRoomEventHandlers(std::string room);
  // Queues the channel, then makes a pass for the room now shown.
  void CallEventHandler(const std::string& channel);

 private:
  struct Subscriber {
    std::string room;
    Callback func;
  };

  std::map<std::string, std::vector<Subscriber>> subscribers_;
  std::vector<Subscriber> event_queue_;
};

}  // namespace ashenveil
