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

  // Holds on to a thing until that many ticks have passed. False if there is none.
  bool Reserve(const std::string& key, int64_t ticks) {
    const auto found = entries_.find(key);
    if (found != entries_.end()) found->second.reserved_until = now_ + ticks;
    return found != entries_.end();
  }
  void SetTime(int64_t tick) { now_ = tick; }

  void DropUnlessShown(const std::string& key) {
    const auto found = entries_.find(key);
    if (found != entries_.end() && found->second.last_frame != frame_) Drop(found);
  }

  void NextFrame() {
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
  };
  using Entries = std::unordered_map<std::string, Entry>;

  // One stale backdrop goes before the many small pictures of the HUD.
  size_t Waste(const Entry& entry) const {
    return entry.reserved_until > now_ ? 0 : entry.bytes * (frame_ - entry.last_frame);
  }

  void Drop(typename Entries::iterator entry) {
    bytes_ -= entry->second.bytes;
    entries_.erase(entry);
  }

  Entries entries_;
  size_t budget_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  int64_t now_ = 0;
};

}  // namespace ashenveil
