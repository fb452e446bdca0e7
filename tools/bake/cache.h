#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "tools/bake/job.h"
#include "tools/bake/paint/image.h"

namespace ashenveil::bake {

struct CachedPicture {
  std::filesystem::path file;
  Rect bounds;
};

// Made files, named by a digest of their recipe. Any number of threads and bakes may share it.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  static std::filesystem::path DefaultFolder();

  // These do the work only when the cache does not hold its result.
  std::filesystem::path File(const Job& job) const;
  CachedPicture Picture(const std::string& key, const std::function<Image()>& paint) const;

  // Removes the files that no bake has asked for in a month.
  void DropUnused() const;

 private:
  std::filesystem::path PathOf(const std::string& key, const std::string& extension) const;

  std::filesystem::path folder_;
};

}  // namespace ashenveil::bake
