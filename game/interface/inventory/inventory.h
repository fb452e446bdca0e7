#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/interface/slot_strip.h"
#include "game/interface/widget.h"

namespace ashenveil {

// The bar of the items that the player carries. Items are named as their objects are: "inv_carrot".
// Whether one can be dragged is up to its own flag, which a complex item has off.
class Inventory : public Widget {
 public:
  explicit Inventory(Session& owner);
  void Init() override;

  // Adds an item, or one more part of it. `from`, unless "", flies into the slot and is deleted
  // there; `arrived` runs then, or at once when nothing flies.
  void AddObject(const std::string& item, const std::string& from, Callback arrived);
  void DeleteObject(const std::string& item);
  void ShowObject(const std::string& item);  // turns the page to it
  bool Contains(const std::string& item) const { return slots_.Contains(item); }
  std::vector<std::string> Items() const { return slots_.Items(); }
  // Where the item's slot is on screen; nothing when the item is not in the bar.
  std::optional<Vec> SlotOf(const std::string& item) const;
  // How many of the item's flights with an `arrived` are in the air; nothing before the first one.
  std::optional<int> InventoryItemAddFly(const std::string& item) const;

  // Opens a closed bar if it is pinned, awaits an item or is asked `by_pointer`. In every other
  // case this is a request to hide.
  void Show(bool by_pointer);
  void Open();  // as a press opens it, but an open bar stays open
  // Closes the bar in a moment, unless something holds it open by then.
  void Hide();
  void Release();  // the same, and the pointer no longer holds it open
  // The pointer has left a button that rides on the bar. That is a Release, unless the bar is
  // still moving and has only carried the button away from a pointer that stays on the bar.
  void LeaveButton();
  bool getInventoryShowState() const { return is_inventory_opened_; }

  void SetAutohide(bool on, bool force);
  bool GetAutohide() const { return is_autohide_; }
  // Holds a self-hiding bar up for a tutorial tip, and lets it go again.
  void TempLock(bool on);
  // Slides up without counting as opened.
  void ShowAnim();

  // While the task header holds the bar up on its shelf.
  void ShowForTaskHeader();
  void HideForTaskHeader();

 private:
  void FlyIn(const std::string& item, const std::string& from, Callback arrived);
  Callback HoldSlotUntil(const std::string& item, Callback arrived);
  bool IsAnyFlying() const { return flights_in_ > 0 || slots_.IsAnyReturning(); }
  void ArrowClick(Side side);
  void MoveObjects();

  void StartHide();
  void StartAutoCloseTimer();
  void Slide(bool up);
  void FinishOpening();
  void FairyAnimLoop();
  void Change_Inputrect(bool autohide);

  SlotStrip slots_;
  std::set<std::string> flown_in_;  // scene objects
  std::map<std::string, int> awaited_flights_;
  int flights_in_ = 0;

  bool is_inventory_opened_ = false;
  bool is_autohide_ = true;
  bool is_mouse_over_inventory_ = false;
  bool is_opened_for_taskheader_ = false;
  bool is_held_for_tip_ = false;
};

}  // namespace ashenveil
