/*
 * Looks up made files by a digest and makes them only on a miss. File and Picture mark each hit
 * through Use, which renews its access time, and make what is lacking through MakeFile or
 * WriteFile. DropUnused goes by the same access times, so a hit that did not pass through Use
 * could be removed while still in use.
 */
#include "tools/bake/cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "tools/bake/disk.h"

namespace ashenveil::bake {

namespace fs = std::filesystem;

namespace {

constexpr std::time_t kMonth = 30 * 24 * 60 * 60;

// Whether the file is there; if so, its access time notes the use. Linking a file does not read it,
// and some disks never note a read.
bool Use(const fs::path& file) {
  const timespec access_only[] = {{.tv_nsec = UTIME_NOW}, {.tv_nsec = UTIME_OMIT}};
  // The time may be refused for a file that is there, for instance one of another user, so
  // existence has the last word.
  return utimensat(AT_FDCWD, file.c_str(), access_only, 0) == 0 || fs::exists(file);
}

bool IsUnused(const fs::path& file) {
  struct stat status {};
  // Folders and symbolic links are not regular files, so they are never dropped.
  return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         std::time(nullptr) - status.st_atime > kMonth;
}

}  // namespace

fs::path Cache::DefaultFolder() {
  const char* const cache_home = std::getenv("XDG_CACHE_HOME");
  if (cache_home && *cache_home) return fs::path(cache_home) / "ashenveil";
  const char* const home = std::getenv("HOME");
  return (home && *home ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "ashenveil";
}

fs::path Cache::PathOf(const std::string& key, const std::string& extension) const {
  // A key that starts with "ab" lies in the subfolder "ab", which keeps single folders small.
  return folder_ / key.substr(0, 2) / (key + extension);
}

fs::path Cache::File(const Job& job) const {
  fs::path file = PathOf(Digest(job.recipe), fs::path(job.output).extension());
  if (!Use(file)) MakeFile(file, job.make);
  return file;
}

// Beside each picture lies a note of its format and bounds, which is written last.
CachedPicture Cache::Picture(const std::string& key, const std::function<Image()>& paint) const {
  const fs::path note = PathOf(key, ".txt");
  std::string extension;
  Rect bounds;
  // A hit needs both a complete note and its picture. Both are marked as used, so that neither
  // ages while the other is in demand.
  if (std::ifstream(note) >> extension >> bounds.x >> bounds.y >> bounds.w >> bounds.h &&
      Use(note) && Use(PathOf(key, extension))) {
    return {PathOf(key, extension), bounds};
  }
  const Image image = paint();
  extension = image.Opaque() ? ".jpg" : ".png";
  bounds = image.bounds;
  // The picture goes first: if the bake stops before the note is written, the next one finds no
  // note and paints again.
  MakeFile(PathOf(key, extension), [&](const fs::path& file) { SaveImage(image, file); });
  WriteFile(note,
            fmt::format("{} {} {} {} {}\n", extension, bounds.x, bounds.y, bounds.w, bounds.h));
  return {PathOf(key, extension), bounds};
}

void Cache::DropUnused() const {
  std::error_code error;
  // With error codes a missing cache folder simply ends the loop, and a file that another bake has
  // just removed does not throw.
  for (fs::recursive_directory_iterator entry(folder_, error), end; entry != end;
       entry.increment(error)) {
    if (IsUnused(*entry)) fs::remove(*entry, error);
  }
}

}  // namespace ashenveil::bake
