#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ashenveil {

// Whether a relative path is plain steps down, so that it cannot leave the folder it is joined to.
bool StaysInside(std::string_view relative_path);

// Writes a file of the machine's, and its folders, so that it is either whole or as it was.
[[nodiscard]] bool WriteWhole(const std::string& file, std::string_view bytes);

// Somewhere that assets come from: a folder, or an archive.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  // Paths lie below "assets/", given without it. May be called from any thread.
  virtual bool Exists(const std::string& path) const = 0;
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

// All reading and writing goes through here. A path begins with "assets/" or "save/" and can never
// leave that root.
class Files {
 public:
  Files(const std::string& asset_folder, std::string save_folder);

  // Looked at before the earlier ones. A name lets it be removed again; several may share one.
  void AddSource(std::unique_ptr<AssetSource> source, std::string name = "");
  // Every source of that name; false when there was none. The others stay as they were.
  bool RemoveSource(const std::string& name);
  size_t SourceCount() const;

  bool Exists(const std::string& path) const;
  // The machine's own path of a file below "save/", for what must open it itself.
  std::optional<std::string> SavePath(const std::string& path) const;
  std::optional<std::string> Read(const std::string& path) const;  // from any thread
  // Only below "save/". Nothing for a file larger than that, which is then not read at all.
  std::optional<std::string> ReadAtMost(const std::string& path, uintmax_t most_bytes) const;

  // Only below "save/". Writes a temporary file, syncs it and renames it, so that the file is
  // always whole; false when that failed, and then the old file is untouched.
  [[nodiscard]] bool Write(const std::string& path, std::string_view bytes);
  bool Remove(const std::string& path);
  // The names of what lies in a folder below "save/", such as "save/"; unsorted.
  std::vector<std::string> Names(const std::string& folder) const;
  // Gives an unreadable file a name that is not taken; false when it is still in the way.
  [[nodiscard]] bool MoveAside(const std::string& path);
  // Whether these bytes would fit beside that file: writes them under a temporary name, and
  // removes that again.
  [[nodiscard]] bool HasRoom(const std::string& path, std::string_view bytes);
  // Removes what a Write that was cut short left behind in the save folder: a temporary file of a
  // process that is gone. Nothing else there is touched.
  void RemoveLeftovers();

 private:
  struct Named {
    std::string name;
    std::shared_ptr<const AssetSource> source;
  };
  // Shared, so that a source removed during a read on another thread lasts until that read ends.
  std::shared_ptr<const AssetSource> SourceOf(const std::string& asset) const;

  mutable std::mutex sources_mutex_;
  std::vector<Named> sources_;
  std::string save_folder_;
};

}  // namespace ashenveil
