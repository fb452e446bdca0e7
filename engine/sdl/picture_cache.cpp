/*
 * Keeps decoded pictures within a budget, filled by Get on the caller's thread or ahead of need by
 * a decoder thread. Preload queues names in wanted_, DecodeAhead puts the results in preloaded_,
 * and KeepPreloaded moves them into the cache and lists them in fresh_ for NextPreloaded. The
 * mutex does not cover the cache, fresh_ or held_, so the decoder thread must not touch those, and
 * the public methods belong on one thread.
 */
#include "engine/sdl/picture_cache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <ranges>

namespace ashenveil {
namespace {

constexpr int kReservedTicks = 70;  // a video looks one second ahead
// Far beyond any tick, yet low enough that adding the current tick does not overflow.
constexpr int64_t kForGood = int64_t{1} << 60;
// Small pictures and the smaller sizes of large ones lie on the heap, whose holes stay in memory
// until it is trimmed. Trimming takes a moment, so it waits until this much has gone.
constexpr size_t kReleasedBeforeTrim = 2 << 20;

void TrimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

// The decoder uses the mutex and the queue as soon as it starts, so it is the last member: built
// after them, and stopped and joined before they go.
PictureCache::PictureCache(const Files& files, Trace& trace, size_t budget)
    : files_(files),
      trace_(trace),
      cache_(budget),
      decoder_([this](const std::stop_token& stop) { DecodeAhead(stop); }) {}

Mipmap& PictureCache::Get(const std::string& file) {
  if (Mipmap* known = cache_.Find(file)) return *known;
  {
    std::unique_lock lock(mutex_);
    std::erase(wanted_, file);
    // If the decoder is busy with this very file, waiting for it saves decoding it twice. The test
    // for empty keeps an empty name from waiting on an idle decoder.
    changed_.wait(lock, [&] { return decoding_.empty() || decoding_ != file; });
  }
  KeepPreloaded();
  Mipmap* preloaded = cache_.Find(file);
  return preloaded ? *preloaded : Keep(file, Decode(file));
}

Mipmap* PictureCache::GetIfReady(const std::string& file) {
  Mipmap* known = cache_.Find(file);
  if (!known) Preload({file});
  return known;
}

void PictureCache::Preload(const std::vector<std::string>& files) {
  KeepPreloaded();
  const std::lock_guard lock(mutex_);
  // Pushed to the front in reverse, so a and b asked for while c waits give a, b, c.
  for (const std::string& file : files | std::views::reverse) {
    if (file == decoding_ || preloaded_.contains(file)) continue;
    if (cache_.Reserve(file, kReservedTicks)) continue;
    std::erase(wanted_, file);
    wanted_.push_front(file);
  }
  changed_.notify_all();
}

void PictureCache::Unload(const std::vector<std::string>& files) {
  const size_t before = cache_.bytes();
  for (const std::string& file : files) cache_.LetGo(file);
  released_ += before - cache_.bytes();
}

void PictureCache::Hold(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    // Remembered by name, so that Keep can reserve a picture that is decoded only later.
    held_.insert(file);
    cache_.Reserve(file, kForGood);
  }
}

bool PictureCache::IsLoading() {
  const std::lock_guard lock(mutex_);
  return !wanted_.empty() || !decoding_.empty() || !preloaded_.empty() || !fresh_.empty();
}

Mipmap* PictureCache::NextPreloaded(std::string* file) {
  KeepPreloaded();
  while (!fresh_.empty()) {
    std::string next = std::move(fresh_.front());
    fresh_.pop_front();
    Mipmap* mipmap = cache_.Find(next);
    if (!mipmap || mipmap->empty()) continue;
    if (file) *file = std::move(next);
    return mipmap;
  }
  return nullptr;
}

void PictureCache::NextFrame() {
  KeepPreloaded();
  // A frame after the pictures went, so that the graphics driver has let go of them too.
  if (released_ >= kReleasedBeforeTrim) {
    TrimHeap();
    released_ = 0;
  }
  const size_t before = cache_.bytes();
  cache_.NextFrame();
  released_ += before - cache_.bytes();
}

Mipmap PictureCache::Decode(const std::string& file) const {
  const auto bytes = files_.Read(file);
  return bytes ? DecodePicture(*bytes) : Mipmap();
}

Mipmap& PictureCache::Keep(const std::string& file, Mipmap mipmap) {
  // An empty mipmap is cached as well, so a bad file is not read again while its entry stays.
  if (mipmap.empty()) trace_.ErrorOnce("the picture " + file + " is missing or damaged");
  const size_t bytes = BytesOf(mipmap);
  Mipmap& kept = cache_.Add(file, std::move(mipmap), bytes);
  if (held_.contains(file)) cache_.Reserve(file, kForGood);
  return kept;
}

void PictureCache::KeepPreloaded() {
  const std::lock_guard lock(mutex_);
  for (auto& [file, mipmap] : preloaded_) {
    Keep(file, std::move(mipmap));
    cache_.Reserve(file, kReservedTicks);
    fresh_.push_back(file);
  }
  preloaded_.clear();
}

void PictureCache::DecodeAhead(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !wanted_.empty(); }) && !stop.stop_requested()) {
    decoding_ = std::move(wanted_.front());
    wanted_.pop_front();
    // Others can queue files during the slow part. Only this thread writes decoding_, so it may
    // read it unlocked.
    lock.unlock();
    Mipmap mipmap = Decode(decoding_);
    lock.lock();
    // Stored and cleared under one lock, so a waiting Get finds the picture as soon as it wakes.
    preloaded_[decoding_] = std::move(mipmap);
    decoding_.clear();
    changed_.notify_all();
  }
}

}  // namespace ashenveil
