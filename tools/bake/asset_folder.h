#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace ashenveil::bake {

// The folder that a bake fills. It keeps a list of the files it was given, so that it only ever
// removes its own. Thread-safe.
class AssetFolder {
 public:
  explicit AssetFolder(std::filesystem::path folder);

  // The last bake had this stamp, and all its files are still there.
  bool IsUpToDate(const std::string& stamp) const;

  void Write(const std::string& path, std::string_view bytes);
  void Link(const std::string& path, const std::filesystem::path& file);  // or copies it
  void KeepEarlier(std::string_view ending);                              // "" keeps all

  // Removes what the last bake wrote and this one did not.
  void Finish(const std::string& stamp);

 private:
  bool Claim(const std::string& path);  // false when this bake has written it already

  std::filesystem::path folder_;
  std::string earlier_stamp_;
  std::set<std::string> earlier_;
  std::mutex mutex_;
  std::set<std::string> written_;
};

}  // namespace ashenveil::bake
