#include "game/shell/event_queue.h"

#include "game/shell/room_switcher.h"

namespace ashenveil {

void EventQueue::Init() {
  engine.actions.Add("common.CallEventHandler",
                     [this](const Value& args) { CallEventHandler(args.At(0).AsString()); });
}

void EventQueue::AddSubscriber(const std::string& channel, Callback func, std::string room) {
  if (func) subscribers_[channel].push_back({std::move(room), std::move(func)});
}

void EventQueue::AddSubscribersToQueue(const std::string& channel) {
  const auto found = subscribers_.find(channel);
  if (found == subscribers_.end()) return;
  event_queue_.insert(event_queue_.end(), found->second.begin(), found->second.end());
}

// Handlers add to the queue and make passes of their own, so the walk goes by position.
void EventQueue::CallRoomEventHandlers(std::string room) {
  for (size_t position = 0; position < event_queue_.size();) {
    const auto entry = event_queue_.begin() + position;
    if (entry->room != room && entry->room != kInstant) {
      ++position;
      continue;
    }
    const Callback func = std::move(entry->func);
    event_queue_.erase(entry);
    // One faulty handler must not keep the rest of the story from being restored.
    engine.Run(func);
  }
}

void EventQueue::CallEventHandler(const std::string& channel) {
  AddSubscribersToQueue(channel);
  CallRoomEventHandlers(session.room.GetCurrent());
}

}  // namespace ashenveil
