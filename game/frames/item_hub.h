#pragma once

#include <list>
#include <string>

#include "game/rules/progress.h"

namespace ashenveil {

// An item that is found in parts, and can be dragged once all of them are in the bar.
struct MultiPartItem {
  std::string item;          // "inv_masks"
  EventList parts;           // the events that give them
  std::string counter;       // a clip object whose frame tells how many are in
  bool shows_parts = false;  // the part of "get_x2" also shows "<item>2"
};

// Hands the player what the story gives.
class ItemHub : public Service {
 public:
  using Service::Service;

  void AddMultiPart(MultiPartItem item);

  // Puts "inv_<item>" into the bar, flying from a scene object; or the item that the event gives
  // a part of.
  void Give(const std::string& event, const std::string& item, const std::string& from);

 private:
  struct Collection : MultiPartItem {
    size_t landed = 0;
  };

  void Collect(Collection& collection, const std::string& part);
  void ProcessDragChecker(const Collection& collection);

  std::list<Collection> collections_;
};

}  // namespace ashenveil
