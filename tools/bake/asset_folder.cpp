/*
 * Fills a folder with baked files and keeps a list of them, headed by a stamp, for the next run to
 * compare. Write, Link and KeepEarlier claim paths, and Finish removes earlier files that were not
 * claimed, then saves the new list.
 */
#include "tools/bake/asset_folder.h"

#include <algorithm>
#include <fstream>

#include "tools/bake/disk.h"

namespace ashenveil::bake {

namespace fs = std::filesystem;

constexpr char kList[] = ".baked";  // the stamp, then one path a line

AssetFolder::AssetFolder(fs::path folder) : folder_(std::move(folder)) {
  std::ifstream list(folder_ / kList);
  std::getline(list, earlier_stamp_);
  for (std::string path; std::getline(list, path);) earlier_.insert(path);
}

bool AssetFolder::IsUpToDate(const std::string& stamp) const {
  const auto exists = [this](const std::string& path) { return fs::exists(folder_ / path); };
  return stamp == earlier_stamp_ && std::ranges::all_of(earlier_, exists);
}

// True only for the first claim of a path; the lock lets several threads claim at once.
bool AssetFolder::Claim(const std::string& path) {
  const std::lock_guard lock(mutex_);
  return written_.insert(path).second;
}

void AssetFolder::Write(const std::string& path, std::string_view bytes) {
  if (Claim(path)) WriteFile(folder_ / path, bytes);
}

void AssetFolder::Link(const std::string& path, const fs::path& file) {
  std::error_code error;
  // The path is claimed even if the file is already linked, or Finish would remove it.
  if (!Claim(path) || fs::equivalent(file, folder_ / path, error)) return;
  MakeFile(folder_ / path, [&](const fs::path& temporary) {
    fs::create_hard_link(file, temporary, error);
    // A hard link can't cross file systems, so a copy takes its place.
    if (error) fs::copy_file(file, temporary);
  });
}

void AssetFolder::KeepEarlier(std::string_view ending) {
  for (const std::string& path : earlier_) {
    if (path.ends_with(ending)) Claim(path);
  }
}

void AssetFolder::Finish(const std::string& stamp) {
  for (const std::string& path : earlier_) {
    if (!written_.contains(path)) fs::remove(folder_ / path);
  }
  std::string list = stamp + "\n";
  for (const std::string& path : written_) list += path + "\n";
  WriteFile(folder_ / kList, list);
}

}  // namespace ashenveil::bake
