/*
 * Items reach the bar through InventoryItemAdd. An event listed among the parts of a collection
 * adds that collection's item, and the callback counts the part before ProcessDragChecker decides
 * again on dragging; other events add a plain item.
 */
#include "game/frames/item_hub.h"

#include <algorithm>

#include "game/interface/interface.h"
#include "game/rules/complex_items.h"
#include "game/shell/names.h"

namespace ashenveil {

void ItemHub::AddMultiPart(MultiPartItem item) { collections_.push_back({std::move(item)}); }

void ItemHub::Give(const std::string& event, const std::string& item, const std::string& from) {
  for (Collection& collection : collections_) {
    if (std::ranges::count(collection.parts, event) == 0) continue;
    // Dragging goes off before the part is added and returns only once the count matches the
    // parts.
    scene[collection.item].SetDrag(false);
    // The callback keeps a reference to the collection, which std::list leaves valid when more are
    // added.
    return session.interface.InventoryItemAdd(
        collection.item, from, [=, this, &collection] { Collect(collection, event); });
  }
  session.interface.InventoryItemAdd("inv_" + item, from);
}

void ItemHub::Collect(Collection& collection, const std::string& part) {
  scene[collection.counter].SetFrame(static_cast<int>(++collection.landed));
  if (collection.shows_parts) {
    scene[collection.item + std::to_string(NumberFromString(part).value_or(1))].Show();
  }
  ProcessDragChecker(collection);
}

void ItemHub::ProcessDragChecker(const Collection& collection) {
  const Obj item = scene[collection.item];
  const bool complete = collection.landed == collection.parts.size();
  item.SetDrag(complete);
  if (complete) {
    // The enter handler already bound is kept and runs before the popup.
    item.OnDown({}).OnEnter([this, item, own = item.Handler(Slot::kEnter)] {
      if (own) own();
      session.interface.PopupShow("pop_" + item.name() + "_all");
    });
  }
  session.complex_items.CheckInvPlus();
}

}  // namespace ashenveil
