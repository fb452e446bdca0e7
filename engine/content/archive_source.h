#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/files.h"

namespace ashenveil {

// A zip archive, perhaps with a password, as a source of assets. Its entries are named by the
// game's own paths ("assets/content/pictures/lamp.png"), and it serves only those that begin with
// one of its filters, so that an archive cannot stand in for files that it is not meant to.
class ArchiveSource : public AssetSource {
 public:
  // Nothing when the file is no zip archive, or when the password does not open its entries.
  // The password is kept only inside the archive reader.
  static std::unique_ptr<ArchiveSource> Open(const std::string& machine_path,
                                             std::vector<std::string> filters,
                                             const std::string& password);
  ~ArchiveSource() override;

  bool Exists(const std::string& path) const override;
  std::optional<std::string> Read(const std::string& path) const override;

 private:
  explicit ArchiveSource(void* archive) : archive_(archive) {}

  void* archive_;
  mutable std::mutex mutex_;  // the archive reader is not for two threads at once
  std::unordered_map<std::string, uint64_t> entries_;  // below "assets/", served ones only
};

}  // namespace ashenveil
