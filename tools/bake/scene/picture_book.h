#pragma once

#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/cache.h"
#include "tools/bake/problems.h"

namespace ashenveil::bake {

// How a picture comes about. Neither function runs before all scenes have been read.
struct PicturePlan {
  Source where;
  std::function<std::string()> recipe;  // everything it depends on, as text
  std::function<Image()> paint;
  std::optional<Rect> canvas;
  bool composed = false;  // of other pictures
};

// Every picture of the game, by resource path. A picture is painted when it is first asked for and
// the cache does not have it, and once for all paths with the same recipe. Thread-safe.
class PictureBook {
 public:
  explicit PictureBook(const Cache& cache) : cache_(cache) {}

  void Add(const std::string& path, PicturePlan plan);
  // The path shows the picture of that name: of its own folder, or else of any.
  void AddAlias(const std::string& path, const Source& name);
  // Notes a path that a scene shows, for `ReportMissing`.
  void Expect(const Source& path);
  void ReportMissing(Problems& problems) const;

  bool Has(const std::string& path) const;
  std::vector<std::string> PathsInPaintingOrder() const;
  std::optional<Rect> Canvas(const std::string& path);
  std::string Key(const std::string& path);
  CachedPicture Get(const std::string& path);

 private:
  struct Page {
    PicturePlan plan;  // of an alias, only `where`: the name
    std::string key;
    bool resolving = false;
  };
  struct Easel {
    std::mutex mutex;
    std::optional<CachedPicture> picture;
    std::exception_ptr failure;
  };

  Page& Original(std::string path);
  std::string FindByName(const std::string& alias, const Source& name) const;

  const Cache& cache_;
  mutable std::recursive_mutex mutex_;  // a recipe may ask for the keys of other pictures
  std::map<std::string, Page> pages_;
  std::map<std::string, Easel> easels_;  // by key
  std::vector<Source> expected_;
};

}  // namespace ashenveil::bake
