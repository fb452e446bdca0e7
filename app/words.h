#pragma once

// Reading the command line and the driver's commands.

#include <charconv>
#include <optional>
#include <string_view>

namespace ashenveil {

inline constexpr std::string_view kBlanks = " \t\r\n";

inline std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Nothing unless all of the text is a number of that type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace ashenveil
