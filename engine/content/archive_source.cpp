/*
 * Serves assets from a zip archive. Open lists the entries that pass the filters and tries the
 * password once; Read then finds an entry's index by path and unpacks it on demand. The list does
 * not change after Open, so only the unpacking needs the lock.
 */
#include "engine/content/archive_source.h"

#include <zip.h>

#include <algorithm>

namespace ashenveil {
namespace {

constexpr std::string_view kAssetRoot = "assets/";

zip_t* Archive(void* archive) { return static_cast<zip_t*>(archive); }

// Folders end with a slash and are skipped. An empty filter matches nothing, although every name
// starts with it.
bool IsServed(const std::string& name, const std::vector<std::string>& filters) {
  return name.starts_with(kAssetRoot) && !name.ends_with("/") &&
         StaysInside(std::string_view(name).substr(kAssetRoot.size())) &&
         std::ranges::any_of(filters, [&](const std::string& filter) {
           return !filter.empty() && name.starts_with(filter);
         });
}

std::optional<std::string> ReadEntry(zip_t* archive, uint64_t index) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The buffer is made from the stated size, so an entry without one cannot be read.
  if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) return std::nullopt;
  std::string bytes(stat.size, '\0');
  const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
  zip_fclose(file);
  // A short read counts as a failure, so a caller never gets part of a file.
  if (read < 0 || static_cast<uint64_t>(read) != stat.size) return std::nullopt;
  return bytes;
}

}  // namespace

std::unique_ptr<ArchiveSource> ArchiveSource::Open(const std::string& machine_path,
                                                   std::vector<std::string> filters,
                                                   const std::string& password) {
  int error = 0;
  zip_t* archive = zip_open(machine_path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) return nullptr;
  // From here the source owns the archive, and the early returns below close it through the
  // destructor.
  std::unique_ptr<ArchiveSource> source(new ArchiveSource(archive));
  if (!password.empty() && zip_set_default_password(archive, password.c_str()) != 0) {
    return nullptr;
  }
  std::optional<uint64_t> locked;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) continue;
    const std::string name = stat.name;
    if (!IsServed(name, filters)) continue;
    // "assets/content/a.png" is kept as "content/a.png". When a name occurs twice, emplace keeps
    // the first.
    source->entries_.emplace(name.substr(kAssetRoot.size()), index);
    const bool encrypted =
        (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    // The first encrypted entry is enough for the trial below; a plain one would open with any
    // password.
    if (encrypted && !locked) locked = index;
  }
  // A wrong password shows only when an entry is opened: one is, so that it shows now.
  if (locked) {
    zip_file_t* file = zip_fopen_index(archive, *locked, 0);
    if (!file) return nullptr;
    zip_fclose(file);
  }
  return source;
}

// Closes the archive without writing anything back to it.
ArchiveSource::~ArchiveSource() { zip_discard(Archive(archive_)); }

bool ArchiveSource::Exists(const std::string& path) const { return entries_.contains(path); }

std::optional<std::string> ArchiveSource::Read(const std::string& path) const {
  const auto found = entries_.find(path);
  if (found == entries_.end()) return std::nullopt;
  const std::unique_lock lock(mutex_);
  return ReadEntry(Archive(archive_), found->second);
}

}  // namespace ashenveil
