#include "tools/bake/cache.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "tools/bake/disk.h"

namespace ashenveil::bake {

namespace fs = std::filesystem;

fs::path Cache::DefaultFolder() {
  const char* const cache_home = std::getenv("XDG_CACHE_HOME");
  if (cache_home && *cache_home) return fs::path(cache_home) / "ashenveil";
  const char* const home = std::getenv("HOME");
  return (home && *home ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "ashenveil";
}

fs::path Cache::PathOf(const std::string& key, const std::string& extension) const {
  return folder_ / key.substr(0, 2) / (key + extension);
}

fs::path Cache::File(const Job& job) const {
  fs::path file = PathOf(Digest(job.recipe), fs::path(job.output).extension());
  if (!fs::exists(file)) MakeFile(file, job.make);
  return file;
}

// Beside each picture lies a note of its format and bounds, which is written last.
CachedPicture Cache::Picture(const std::string& key, const std::function<Image()>& paint) const {
  const fs::path note = PathOf(key, ".txt");
  std::string extension;
  Rect bounds;
  if (std::ifstream(note) >> extension >> bounds.x >> bounds.y >> bounds.w >> bounds.h &&
      fs::exists(PathOf(key, extension))) {
    return {PathOf(key, extension), bounds};
  }
  const Image image = paint();
  extension = image.Opaque() ? ".jpg" : ".png";
  bounds = image.bounds;
  MakeFile(PathOf(key, extension), [&](const fs::path& file) { SaveImage(image, file); });
  WriteFile(note,
            fmt::format("{} {} {} {} {}\n", extension, bounds.x, bounds.y, bounds.w, bounds.h));
  return {PathOf(key, extension), bounds};
}

}  // namespace ashenveil::bake
