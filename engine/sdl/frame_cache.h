#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace ashenveil {

// Keeps things within a budget of bytes by dropping those not drawn for the longest. What the
// latest frame drew always stays.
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

  void DropUnlessShown(const std::string& key) {
    const auto found = entries_.find(key);
    if (found != entries_.end() && found->second.last_frame != frame_) Drop(found);
  }

  void NextFrame() {
    while (bytes_ > budget_) {
      const auto oldest = std::ranges::min_element(
          entries_, {}, [](const auto& entry) { return entry.second.last_frame; });
      if (oldest->second.last_frame == frame_) break;
      Drop(oldest);
    }
    ++frame_;
  }

  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Thing thing;
    size_t bytes;
    int64_t last_frame;
  };
  using Entries = std::unordered_map<std::string, Entry>;

  void Drop(typename Entries::iterator entry) {
    bytes_ -= entry->second.bytes;
    entries_.erase(entry);
  }

  Entries entries_;
  size_t budget_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
};

}  // namespace ashenveil
