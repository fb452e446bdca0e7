#pragma once

// A scene or mini-game is replayed under its own name followed by "scr". Its texts are not.

#include <string>
#include <string_view>

namespace ashenveil {

inline constexpr std::string_view kReplaySuffix = "scr";

inline std::string ReplayNameOf(std::string original) { return original.append(kReplaySuffix); }

// A name that is no replay's comes back as it is.
inline std::string OriginalNameOf(std::string name) {
  if (name.ends_with(kReplaySuffix)) name.resize(name.size() - kReplaySuffix.size());
  return name;
}

}  // namespace ashenveil
