/*
 * Runs inventory items that open as places of their own. Completing one takes its icon from the
 * bar after a give, or closes it after a get. The inventory registers its items with the level,
 * and a reset or skip goes to the open one, found there by name.
 */
#include "game/frames/complex_item.h"

#include "game/frames/chapter.h"
#include "game/interface/interface.h"
#include "game/rules/complex_items.h"
#include "game/shell/event_queue.h"
#include "game/shell/level.h"

namespace ashenveil {

// An item "lamp" becomes the place "inv_complex_lamp".
ComplexItem::ComplexItem(Session& owner, const std::string& item, std::string module)
    : StoryPlace(owner, "inv_complex_" + item), module_(std::move(module)) {}

HintRecord ComplexItem::Whereabouts() const {
  return {.room = kComplexRoom, .zz = name(), .zz_gate = "inv_" + token()};
}

// Its icon is in the bar wherever the player is, so nothing waits.
std::string ComplexItem::BoundRoom() const { return kInstant; }

void ComplexItem::AfterGive(const StoryEvent& event) {
  if (session.progress.ZzCompleteCheck(event.name())) {
    session.interface.InventoryItemRemove("inv_" + token());
  }
}

void ComplexItem::Open() {
  StoryPlace::Open();
  SayWhatItWaitsFor();
}

bool ComplexItem::IsInView() const { return session.item_display.GetCurrentComplexInv() == name(); }

// Only a kGet event closes the item; other kinds leave it open though complete.
void ComplexItem::CloseWhenComplete(const StoryEvent& event) {
  if (event.kind() == EventKind::kGet && session.progress.ZzCompleteCheck(event.name())) {
    session.complex_items.HideComplexItem();
  }
}

void ChapterInventory::Init() {
  session.level.Register(*this);
  Chapter::Of(session).LoadScene("inventory");
  Describe();
  // Registers what items_ holds by now, so an item made later through Item() would miss both
  // calls.
  for (ComplexItem& item : items_) {
    session.level.Register(item);
    item.RegisterEvents();
  }
}

ComplexItem& ChapterInventory::Item(const std::string& item) {
  Chapter::Of(session).LoadScene("inventory/" + item);
  return items_.emplace_back(session, item, name());
}

Place* ChapterInventory::OpenItem() const {
  return session.level.FindPlace(session.interface.GetCurrentComplexInv());
}

void ChapterInventory::Reset() {
  // With no open item found, the call does nothing.
  if (Place* item = OpenItem()) item->Reset();
}

void ChapterInventory::Skip() {
  if (Place* item = OpenItem()) item->Skip();
}

}  // namespace ashenveil
