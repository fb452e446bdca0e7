/*
 * Keeps a paged row of inventory items and moves each between its slot and the pointer. The row is
 * a vector with the index of its leftmost shown item, and changes to either take effect on screen
 * when a relayout slides, scales or fades the hubs to match. Appending an item replaces its event
 * handlers with the strip's own, which run the saved ones at fitting moments; removing it gives
 * them back. A drag goes from pick-up through following to release, and then to a flight home,
 * unless the item's own drop handler has removed it. The name of the carried item ties these steps
 * together.
 */
#include "game/interface/slot_strip.h"

#include <algorithm>
#include <utility>

#include "game/rules/cursors.h"
#include "game/shell/button.h"
#include "game/shell/names.h"

namespace ashenveil {
namespace {

constexpr int kDefaultSlots = 6;
constexpr double kHolderLayer = 13;
constexpr char kItemGlow[] = "assets/interface/resources/item_back";

constexpr double ITEM_MOVE_ANIM_TIME = 0.3;
constexpr double ITEM_MOUSE_OVER_ANIM_TIME = 0.15;
constexpr double kRiseTime = 0.1;
constexpr double kReturnTime = 0.2;

// A release this near the press is a click rather than the end of a drag.
constexpr double kClickRadius = 12;

// A carried item is held up in the pointer's glove, tilted a little, over its own shadow. The
// pointer's hot spot stays at the item's middle, where the item's hit area is.
constexpr char kHeldHand[] = "assets/interface/resources/held_hand";
constexpr double kHeldTilt = -0.2;  // radians, its top leaning forward
constexpr Vec kHeldShadowOffset{11, 17};
constexpr double kHeldShadowAlpha = 0.5;
constexpr Vec kHeldGrip{6, 10};

}  // namespace

void SlotStrip::Init() {
  // At least one slot is kept whatever the setting says, for the clamp in ScrollTo needs a lower
  // bound no greater than its upper one.
  slots_ = std::max(1, engine.config["interface_settings.inventory_size"].AsInt(kDefaultSlots));
  for (Side side : {Side::kLeft, Side::kRight}) {
    BindButton(session, {.name = "obj_" + Arrow(side),
                         .on_press = [this, side] { options_.on_arrow(side); },
                         .sound = ""});
  }
  UpdateArrows();
}

int SlotStrip::IndexOf(const std::string& item) const {
  return static_cast<int>(std::ranges::find(entries_, item, &Entry::name) - entries_.begin());
}

// Items off the page wait one step beyond its edge, however far away they are. With 6 slots and
// first_ at 2, index 0 gives -1, index 4 gives 2 and index 9 gives 6.
int SlotStrip::Position(int index) const { return std::clamp(index - first_, -1, slots_); }

Obj SlotStrip::Part(const std::string& prefix, const std::string& item) const {
  return scene.Maybe(prefix + options_.widget + "_" + GetObjectName(item));
}

std::string SlotStrip::Arrow(Side side) const {
  return options_.widget + (side == Side::kLeft ? "_btn_left" : "_btn_right");
}

std::vector<std::string> SlotStrip::Items() const {
  std::vector<std::string> items;
  for (const Entry& entry : entries_) items.push_back(entry.name);
  return items;
}

// Only sliding counts here; an item that is zooming or fading in place doesn't.
bool SlotStrip::IsMoving() const {
  return std::ranges::any_of(
      entries_, [this](const Entry& entry) { return Hub(entry.name).IsAnimating(Channel::kPosX); });
}

bool SlotStrip::IsAnyReturning() const { return std::ranges::any_of(entries_, &Entry::returning); }

// ---- The row and its page ----

void SlotStrip::Append(const std::string& item) {
  // Adopt comes first, so that the object's own handlers are saved before the strip's replace
  // them; Place comes last, as it needs the hub that BuildSlot creates.
  Adopt(entries_.emplace_back(Entry{.name = item}));
  BuildSlot(item);
  Place(Count() - 1);
}

void SlotStrip::BuildSlot(const std::string& item) {
  const Obj hub = scene.Create(Hub(item).name(), Kind::kHolder, "obj_" + options_.widget);
  const Obj sub = scene.Create(Sub(item).name(), Kind::kHolder, hub.name());
  const Obj holder = scene.Create(Holder(item).name(), Kind::kHolder, sub.name());
  holder.SetZ(kHolderLayer).SetScale(options_.item_scale);
  scene[item].AttachTo(holder.name()).SetPos({}).SetInput(true);
  scene.Create(Part("spr_", item).name() + "_back", Kind::kSprite, sub.name())
      .SetRes(kItemGlow)
      .SetAdditive(true)
      .SetInput(false);
}

void SlotStrip::Remove(const std::string& item) {
  const int index = IndexOf(item);
  if (index == Count()) return;
  // An item may be removed from within its own drop handler. Clearing carried_ tells StopDrag,
  // once that handler returns, that there is nothing left to fly back.
  if (carried_ == item) {
    carried_.clear();
    PutDown(item);
    if (engine.input.dragged() == item) engine.input.StopDrag();
    session.cursors.SetCursor(CURSOR_DEFAULT);
  }
  // The gap closes from the left while there is anything there.
  if (first_ > 0 && Position(index) < slots_) --first_;

  const Obj object = scene[item];
  // The object gets back its handlers and drag settings and leaves its holder before the holder is
  // deleted.
  for (const auto& [slot, handler] : entries_[index].own_handlers) object.On(slot, handler);
  object.SetRealDrag(entries_[index].realdrag).SetDragEventsOnly(false).Detach();
  entries_.erase(entries_.begin() + index);
  Holder(item).Delete();
  Hub(item).Delete();
}

void SlotStrip::SortBy(const std::function<int(const std::string&)>& rank) {
  const std::vector<std::string> before = Items();
  // The search starts from 0, so the lowest rank is never taken to be above 0.
  int lowest = 0;
  for (const std::string& item : before) lowest = std::min(lowest, rank(item));
  int sinking_left_of_page = 0;
  // Each higher-ranked item left of the page will sort to behind the lowest-ranked ones, shifting
  // those one index left. In a, b, c with first_ at 2 and only a ranked higher, c moves to index
  // 1, and first_ must become 1 to follow it.
  for (int index = 0; index < first_; ++index) sinking_left_of_page += rank(before[index]) > lowest;
  std::ranges::stable_sort(entries_, {}, [&](const Entry& entry) { return rank(entry.name); });
  for (int index = 0; index < Count(); ++index) {
    if (rank(entries_[index].name) == lowest) continue;
    const int was =
        static_cast<int>(std::ranges::find(before, entries_[index].name) - before.begin());
    // Position still uses the old first_ here, which is why first_ is changed only after this
    // loop.
    if (index > was && IsOnPage(Position(was))) entries_[index].leaving = true;
  }
  first_ = std::max(0, first_ - sinking_left_of_page);  // the page keeps what it shows
}

bool SlotStrip::CanScroll(Side side) const {
  return side == Side::kLeft ? first_ > 0 : first_ + slots_ < Count();
}

bool SlotStrip::Scroll(Side side) {
  if (!CanScroll(side)) return false;
  first_ += side == Side::kLeft ? -1 : 1;
  return true;
}

bool SlotStrip::ScrollTo(const std::string& item) {
  const int index = IndexOf(item);
  if (index == Count() || IsOnPage(Position(index))) return false;
  // Turns the page no further than it must. With 6 slots and first_ at 0, index 8 gives 3, which
  // puts the item in the rightmost slot; going back from 5 to index 2 gives 2, the leftmost.
  first_ = std::clamp(first_, index - slots_ + 1, index);
  return true;
}

void SlotStrip::Place(int index) {
  const int position = Position(index);
  const double seen = IsOnPage(position) ? 1 : 0;
  // Running animations are stopped first, or they would go on changing the values set here.
  Hub(entries_[index].name)
      .StopAnimations()
      .SetX(position * ITEM_POSITION_OFFSET)
      .SetScale(seen)
      .SetAlp(seen);
}

void SlotStrip::RelayoutAtOnce() {
  for (int index = 0; index < Count(); ++index) Place(index);
  UpdateArrows();
}

void SlotStrip::Relayout() {
  for (int index = 0; index < Count(); ++index) {
    Entry& entry = entries_[index];
    if (entry.fading) continue;  // it takes its place once it has faded
    // The mark is cleared as it is read, so one sort causes one fade.
    if (std::exchange(entry.leaving, false)) {
      entry.fading = true;
      FadeToNewPlace(entry.name);
      continue;
    }
    const int position = Position(index);
    const double seen = IsOnPage(position) ? 1 : 0;
    const Ease ease = IsOnPage(position) ? Ease::kAccelerate : Ease::kDecelerate;
    Hub(entries_[index].name)
        .Animate(Channel::kPosX,
                 {{ITEM_MOVE_ANIM_TIME, Ease::kSmooth, position * ITEM_POSITION_OFFSET}})
        .ScaleTo(seen, ITEM_MOVE_ANIM_TIME, ease)
        .FadeTo(seen, ITEM_MOVE_ANIM_TIME, ease);
  }
  UpdateArrows();
}

// Rather than cross the row, it fades out in its old slot and in again in its new one.
void SlotStrip::FadeToNewPlace(const std::string& item) {
  Hub(item).StopAnimations().FadeTo(0, ITEM_MOVE_ANIM_TIME, Ease::kSmooth, [this, item] {
    // The item may have been removed during the fade, and the row may have changed, so both its
    // presence and its index are looked up afresh.
    if (!Contains(item)) return;
    const int index = IndexOf(item);
    entries_[index].fading = false;
    Place(index);
    if (!IsOnPage(Position(index))) return;
    Hub(item).SetAlp(0).FadeTo(1, ITEM_MOVE_ANIM_TIME, Ease::kSmooth);
  });
}

void SlotStrip::UpdateArrows() {
  for (Side side : {Side::kLeft, Side::kRight}) {
    scene["obj_" + Arrow(side)].SetInput(CanScroll(side));
    scene["spr_" + Arrow(side) + "_na"].SetVisible(!CanScroll(side));
  }
}

// ---- Hovering and carrying ----

void SlotStrip::Adopt(Entry& entry) {
  // The handlers capture a copy of the name rather than the entry, because entries move in memory
  // when the vector grows, shrinks or is sorted.
  const std::string item = entry.name;
  const Obj object = scene[item];
  const auto take_over = [&](Slot slot, Callback handler) {
    entry.own_handlers[slot] = object.Handler(slot);
    object.On(slot, std::move(handler));
  };
  take_over(Slot::kEnter, [this, item] { Hover(item, true); });
  take_over(Slot::kLeave, [this, item] { Hover(item, false); });
  take_over(Slot::kDragStart, [this, item] { StartDrag(item); });
  take_over(Slot::kDrag, [this, item] { FollowPointer(item); });
  take_over(Slot::kDrop, [this, item] { StopDrag(item); });
  entry.realdrag = object.props().realdrag;
  object.SetDragEventsOnly(true);  // it is the holder that moves
}

void SlotStrip::RunOwnHandler(const std::string& item, Slot slot) {
  if (!Contains(item)) return;
  // A copy, for the handler may take the item out of the row.
  if (const Callback handler = entries_[IndexOf(item)].own_handlers[slot]) handler();
}

void SlotStrip::Hover(const std::string& item, bool over) {
  // The holder's parent tells whether the item is at home. Away from its slot it isn't zoomed,
  // since its scale then belongs to the carrying, and its own enter handler is held back, while
  // its leave handler still runs.
  const bool in_slot = Holder(item).parent() == Sub(item).name();
  if (in_slot) {
    Holder(item).ScaleTo(over ? options_.focus_scale : options_.item_scale,
                         ITEM_MOUSE_OVER_ANIM_TIME, Ease::kSmooth);
  }
  if (in_slot || !over) RunOwnHandler(item, over ? Slot::kEnter : Slot::kLeave);
}

void SlotStrip::StartDrag(const std::string& item) {
  // After a click StopDrag starts the drag again by itself; the item is then already carried and
  // needs no second pick-up.
  if (carried_ == item) return;
  carried_ = item;
  picked_up_at_ = engine.input.pointer();
  scene[item].SetInput(false);
  HoldUp(item);
  session.cursors.SetCursor(CURSOR_NULL);
  Holder(item).StopAnimations().Fly({.seconds = kRiseTime, .end_scale = 1}, [this, item] {
    // Input was off while the item rose; now it is back on, and the item catches up with wherever
    // the pointer has gone.
    scene[item].SetInput(true);
    FollowPointer(item);
  });
  // This runs last, as the handler may take the item out of the row.
  RunOwnHandler(item, Slot::kDragStart);
}

void SlotStrip::FollowPointer(const std::string& item) {
  if (carried_ != item) return;
  // The item stands in for the cursor, whatever the things that it passes over ask for.
  session.cursors.SetCursor(CURSOR_NULL);
  // During the rise the flight controls the position, so the pointer is not followed until it
  // ends.
  if (!Holder(item).IsFlying()) Holder(item).SetPos(engine.input.pointer());
}

void SlotStrip::StopDrag(const std::string& item) {
  if (carried_ != item) return;
  const Obj object = scene[item];
  // A release 5 away from the press keeps the item on the pointer, while one 12 or more away is a
  // drop. The click turns realdrag off, so the next release skips this test and counts as a drop
  // wherever it falls.
  if (object.props().realdrag && (engine.input.pointer() - picked_up_at_).Length() < kClickRadius) {
    // A mere click is no try at using the item: it stays on the pointer until the next one.
    object.SetRealDrag(false);
    engine.input.StartDrag(item);
    return;
  }
  // Restores the setting that a click may have changed.
  object.SetRealDrag(entries_[IndexOf(item)].realdrag);
  Holder(item).StopFlight().SetPos(engine.input.pointer());
  session.cursors.SetCursor(CURSOR_DEFAULT);
  // carried_ stays set while the handler runs, so that Remove can clear it. Without the check that
  // follows, FlyBack would index past the end of the row for an item that is gone.
  RunOwnHandler(item, Slot::kDrop);
  if (carried_ != item) return;  // it was used up
  carried_.clear();
  PutDown(item);
  FlyBack(item);
}

void SlotStrip::HoldUp(const std::string& item) {
  // Clears any hand and shadow from before, so that the item never holds two sets.
  PutDown(item);
  const Obj object = scene[item];
  const std::string picture = object.props().res;
  const Obj holder = Holder(item);
  if (!picture.empty() && object.kind() == Kind::kSprite) {
    scene.Create(HeldPart(item, "shadow"), Kind::kSprite, holder.name())
        .SetRes(picture)
        .SetColor({0, 0, 0})
        .SetAlp(kHeldShadowAlpha)
        .SetPos(kHeldShadowOffset)
        .SetAng(kHeldTilt)
        .SetZ(-1)
        .SetInput(false);
  }
  // The object is tilted rather than its holder, so the hand stays upright and the shadow's offset
  // is not turned.
  object.SetAng(kHeldTilt);
  scene.Create(HeldPart(item, "hand"), Kind::kSprite, holder.name())
      .SetRes(kHeldHand)
      .SetPos(kHeldGrip)
      .SetZ(1)
      .SetInput(false);
}

void SlotStrip::PutDown(const std::string& item) {
  for (const char* part : {"shadow", "hand"}) scene.Maybe(HeldPart(item, part)).Delete();
  scene[item].SetAng(0);
}

std::string SlotStrip::HeldPart(const std::string& item, const std::string& part) const {
  return "spr_" + options_.widget + "_" + GetObjectName(item) + "_held_" + part;
}

void SlotStrip::FlyBack(const std::string& item) {
  entries_[IndexOf(item)].returning = true;
  // The item can't be picked up again until it has landed.
  scene[item].SetInput(false);
  const Flight flight{
      .target = Sub(item).name(), .seconds = kReturnTime, .end_scale = options_.item_scale};
  Holder(item).Fly(flight, [this, item] {
    entries_[IndexOf(item)].returning = false;
    // Back under its sub holder, the item counts as in its slot again, and Hover will zoom it.
    Holder(item).AttachTo(Sub(item).name()).SetPos({}).SetScale(options_.item_scale);
    scene[item].SetInput(true);
    if (options_.on_return) options_.on_return();
  });
}

}  // namespace ashenveil
