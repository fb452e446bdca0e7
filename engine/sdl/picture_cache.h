#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "engine/sdl/bitmap.h"
#include "engine/sdl/frame_cache.h"
#include "engine/trace.h"

namespace ashenveil {

// Decoded pictures by file, within a memory budget.
class PictureCache {
 public:
  static constexpr size_t kDefaultBudget = 32 << 20;

  PictureCache(const Files& files, Trace& trace, size_t budget = kDefaultBudget);

  // Decodes at once what is not there yet. A missing or damaged file is traced once and gives an
  // empty mipmap.
  Mipmap& Get(const std::string& file);
  // Never waits: what is not there yet gives null, and is the next to be decoded.
  Mipmap* GetIfReady(const std::string& file);

  // Decodes on another thread, in order and before what was asked for earlier. The pictures then
  // stay for a moment, whatever the budget.
  void Preload(const std::vector<std::string>& files);
  // Those that are not needed any more go at once, or once a frame leaves them out.
  void Unload(const std::vector<std::string>& files);

  // Pictures that come back again and again, such as the HUD's panels, stay whatever the budget
  // once decoded, so that none is decoded anew in the frame that shows it again.
  void Hold(const std::vector<std::string>& files);

  bool IsLoading();
  // A picture that was preloaded and has not been handed out by this before; null when none waits.
  Mipmap* NextPreloaded(std::string* file = nullptr);
  // What is there already, if it is; never waits and never decodes.
  Mipmap* Find(const std::string& file) { return cache_.Find(file); }

  void SetTime(int64_t tick) { cache_.SetTime(tick); }
  void NextFrame();
  size_t bytes() const { return cache_.bytes(); }

 private:
  Mipmap Decode(const std::string& file) const;
  Mipmap& Keep(const std::string& file, Mipmap mipmap);
  void KeepPreloaded();
  void DecodeAhead(const std::stop_token& stop);

  const Files& files_;
  Trace& trace_;
  FrameCache<Mipmap> cache_;
  std::deque<std::string> fresh_;  // for NextPreloaded
  size_t released_ = 0;            // bytes dropped since the heap was last trimmed
  std::set<std::string> held_;

  std::mutex mutex_;  // guards the three members below it
  std::deque<std::string> wanted_;
  std::string decoding_;
  std::map<std::string, Mipmap> preloaded_;

  std::condition_variable_any changed_;
  std::jthread decoder_;
};

}  // namespace ashenveil
