#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/session.h"
#include "game/state/chapter_record.h"

namespace ashenveil {

// The heights of the bar and of the hidden-object panels that take its place.
inline constexpr double SHOW_POS_Y = 692;
inline constexpr double kPanelHiddenY = 845;
inline constexpr double kPanelSlideTime = 0.5;
inline constexpr char kSlideOpenSound[] = "reserved/aud_inv_slide_open";
inline constexpr char kSlideCloseSound[] = "reserved/aud_inv_slide_close";

// The row of slots of the inventory bar and of the item panel: its paging, the zoom of the item
// under the pointer, and the carrying of an item out of its slot and back.
//
// In the widget `int_w` the item `inv_x` stands in three holders, one inside the other:
// `hub_int_w_x` slides along the row `obj_int_w`, `sub_int_w_x` is where flights land, and
// `itm_int_w_x` zooms and follows the pointer.
class SlotStrip : public Service {
 public:
  static constexpr double ITEM_POSITION_OFFSET = 102;

  struct Options {
    std::string widget;  // "int_inventory"
    double item_scale = 1;
    double focus_scale = 1;
    std::function<void(Side)> on_arrow;
    Callback on_return;  // a dropped item is back in its slot
  };

  SlotStrip(Session& owner, Options options) : Service(owner), options_(std::move(options)) {}
  void Init() override;

  bool Contains(const std::string& item) const { return IndexOf(item) < Count(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  std::vector<std::string> Items() const;  // from left to right
  bool IsMoving() const;
  bool IsAnyReturning() const;
  const std::string& carried() const { return carried_; }

  Obj Hub(const std::string& item) const { return Part("hub_", item); }
  Obj Sub(const std::string& item) const { return Part("sub_", item); }
  Obj Holder(const std::string& item) const { return Part("itm_", item); }

  // These change the row or the page; nothing moves before Relayout. Those that give a flag tell
  // whether the page has turned.
  void Append(const std::string& item);
  void Remove(const std::string& item);  // leaves it detached, with its own handlers back
  // Orders the row by rank, keeping the order of those of one rank. What moves left slides there;
  // one of a higher rank than the lowest that moves right from its slot on the page fades out of it
  // at the next Relayout and into its new one, rather than slide across the row.
  void SortBy(const std::function<int(const std::string&)>& rank);
  bool Scroll(Side side);
  bool ScrollTo(const std::string& item);

  void Relayout();
  void RelayoutAtOnce();

 private:
  struct Entry {
    std::string name;
    std::map<Slot, Callback> own_handlers;
    bool realdrag = true;
    bool returning = false;
    bool leaving = false;  // fades where it stood before it takes its new place
    bool fading = false;   // and is doing so
  };

  int IndexOf(const std::string& item) const;  // Count() when it is not there
  int Position(int index) const;               // -1 left of the page, `slots_` right of it
  bool IsOnPage(int position) const { return position >= 0 && position < slots_; }
  Obj Part(const std::string& prefix, const std::string& item) const;
  std::string Arrow(Side side) const;

  void BuildSlot(const std::string& item);
  void Place(int index);
  void UpdateArrows();
  void FadeToNewPlace(const std::string& item);
  bool CanScroll(Side side) const;

  void Adopt(Entry& entry);
  void RunOwnHandler(const std::string& item, Slot slot);
  void Hover(const std::string& item, bool over);
  void StartDrag(const std::string& item);
  void FollowPointer(const std::string& item);
  void StopDrag(const std::string& item);
  void FlyBack(const std::string& item);
  // The glove and the shadow of an item on the pointer, and its tilt.
  void HoldUp(const std::string& item);
  void PutDown(const std::string& item);
  std::string HeldPart(const std::string& item, const std::string& part) const;

  Options options_;
  int slots_ = 1;
  int first_ = 0;  // the index of the item in the leftmost slot
  std::vector<Entry> entries_;
  std::string carried_;
  Vec picked_up_at_;
};

}  // namespace ashenveil
