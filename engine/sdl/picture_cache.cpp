#include "engine/sdl/picture_cache.h"

namespace ashenveil {

PictureCache::PictureCache(const Files& files, Trace& trace, size_t budget)
    : files_(files),
      trace_(trace),
      preload_budget_(budget / 2),
      cache_(budget),
      decoder_([this](const std::stop_token& stop) { DecodeAhead(stop); }) {}

Mipmap& PictureCache::Get(const std::string& file) {
  if (Mipmap* known = cache_.Find(file)) return *known;
  {
    std::unique_lock lock(mutex_);
    std::erase(wanted_, file);
    changed_.wait(lock, [&] { return decoding_.empty() || decoding_ != file; });
  }
  KeepPreloaded();
  Mipmap* preloaded = cache_.Find(file);
  return preloaded ? *preloaded : Keep(file, Decode(file));
}

void PictureCache::Preload(const std::vector<std::string>& files) {
  KeepPreloaded();
  const std::lock_guard lock(mutex_);
  for (const std::string& file : files) {
    const bool coming = file == decoding_ || std::ranges::count(wanted_, file) > 0;
    if (!coming && !cache_.Find(file)) wanted_.push_back(file);
  }
  preloaded_bytes_ = 0;
  changed_.notify_all();
}

void PictureCache::Unload(const std::vector<std::string>& files) {
  for (const std::string& file : files) cache_.DropUnlessShown(file);
}

void PictureCache::NextFrame() {
  KeepPreloaded();
  cache_.NextFrame();
}

Mipmap PictureCache::Decode(const std::string& file) const {
  const auto bytes = files_.Read(file);
  return bytes ? DecodePicture(*bytes) : Mipmap();
}

Mipmap& PictureCache::Keep(const std::string& file, Mipmap mipmap) {
  if (mipmap.empty()) trace_.ErrorOnce("the picture " + file + " is missing or damaged");
  const size_t bytes = BytesOf(mipmap);
  return cache_.Add(file, std::move(mipmap), bytes);
}

void PictureCache::KeepPreloaded() {
  const std::lock_guard lock(mutex_);
  for (auto& [file, mipmap] : preloaded_) Keep(file, std::move(mipmap));
  preloaded_.clear();
}

void PictureCache::DecodeAhead(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !wanted_.empty(); }) && !stop.stop_requested()) {
    decoding_ = std::move(wanted_.front());
    wanted_.pop_front();
    lock.unlock();
    Mipmap mipmap = Decode(decoding_);
    lock.lock();
    preloaded_bytes_ += BytesOf(mipmap);
    if (preloaded_bytes_ >= preload_budget_) wanted_.clear();
    preloaded_[decoding_] = std::move(mipmap);
    decoding_.clear();
    changed_.notify_all();
  }
}

}  // namespace ashenveil
