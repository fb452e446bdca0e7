#pragma once

#include <string>
#include <string_view>

namespace ashenveil {

// An object's name is its kind, an underscore and its subject: "gzz_garden_alcove" has the prefix
// "gzz" and the subject "garden_alcove". A name without an underscore has neither.
inline std::string GetObjectPrefix(std::string_view name) {
  const size_t split = name.find('_');
  return std::string(split == name.npos ? "" : name.substr(0, split));
}

inline std::string GetObjectName(std::string_view name) {
  const size_t split = name.find('_');
  return std::string(split == name.npos ? "" : name.substr(split + 1));
}

}  // namespace ashenveil
