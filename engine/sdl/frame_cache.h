#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace ashenveil {

// Keeps things within a budget of bytes by dropping large ones not drawn for long. What the
// latest frame drew always stays, and so does what is reserved.
template <class Thing>
class FrameCache {
 public:
  explicit FrameCache(size_t budget) : budget_(budget) {}

  // Counts as a use. What these two give is good until the next call that adds or drops.
  Thing* Find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.last_frame = frame_;
    return &found->second.thing;
  }
  Thing& Add(const std::string& key, Thing thing, size_t bytes) {
    if (Thing* known = Find(key)) return *known;
    bytes_ += bytes;
    return entries_.emplace(key, Entry{std::move(thing), bytes, frame_}).first->second.thing;
  }

  // Holds on to a thing until that many ticks have passed, or longer if it was held so already.
  // False if there is none.
  bool Reserve(const std::string& key, int64_t ticks) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return false;
    found->second.reserved_until = std::max(found->second.reserved_until, now_ + ticks);
    found->second.let_go_after = kHeld;
    return true;
  }
  void SetTime(int64_t tick) { now_ = tick; }

  // Drops a thing that nobody needs any more: at once, or if the latest frame drew it, as soon as
  // a frame leaves it out. One that a later frame still draws is shown by something else as well,
  // and stays.
  void LetGo(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    if (found->second.last_frame != frame_) {
      Drop(found);
      return;
    }
    found->second.let_go_after = frame_;
    ++let_go_;
  }

  void NextFrame() {
    if (let_go_ > 0) DropLetGo();
    while (bytes_ > budget_) {
      const auto worst = std::ranges::max_element(
          entries_, {}, [this](const auto& entry) { return Waste(entry.second); });
      if (Waste(worst->second) == 0) break;
      Drop(worst);
    }
    ++frame_;
  }

  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Thing thing;
    size_t bytes;
    int64_t last_frame;
    int64_t reserved_until = 0;
    int64_t let_go_after = kHeld;  // the frame after which LetGo was called
  };
  static constexpr int64_t kHeld = -1;
  using Entries = std::unordered_map<std::string, Entry>;

  // Those that a frame has left out since they were let go.
  void DropLetGo() {
    let_go_ = 0;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
      Entry& held = entry->second;
      const bool waits = held.let_go_after == frame_;
      if (held.let_go_after == kHeld || waits || held.last_frame == frame_) {
        if (!waits) held.let_go_after = kHeld;
        let_go_ += waits;
        ++entry;
      } else {
        entry = Drop(entry);
      }
    }
  }

  // One stale backdrop goes before the many small pictures of the HUD.
  size_t Waste(const Entry& entry) const {
    return entry.reserved_until > now_ ? 0 : entry.bytes * (frame_ - entry.last_frame);
  }

  typename Entries::iterator Drop(typename Entries::iterator entry) {
    bytes_ -= entry->second.bytes;
    return entries_.erase(entry);
  }

  Entries entries_;
  size_t budget_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  int64_t now_ = 0;
  size_t let_go_ = 0;  // entries that wait for a frame to tell whether they are still shown
};

}  // namespace ashenveil
