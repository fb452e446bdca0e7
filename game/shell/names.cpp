/*
 * Takes underscore-joined object names apart and rewrites their prefixes, keeping no state.
 */
#include "game/shell/names.h"

#include <algorithm>

namespace ashenveil {

std::vector<std::string> StringDivide(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // The first piece is opened before the loop, so back() has a string to add to. "a__b" gives "a",
  // "" and "b".
  pieces.emplace_back();
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::string NamePiece(std::string_view name, size_t index) {
  const auto pieces = StringDivide(name);
  return index < pieces.size() ? pieces[index] : "";
}

std::string LastNamePiece(std::string_view name) {
  // Without an underscore rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  return std::string(name.substr(name.rfind('_') + 1));
}

std::string GetObjectPrefix(std::string_view name) {
  return std::string(name.substr(0, name.find('_')));
}

std::string GetObjectName(std::string_view name) {
  return std::string(name.substr(name.find('_') + 1));
}

std::string ReplacePrefix(std::string_view text, std::string_view from, std::string_view to) {
  if (!text.starts_with(from)) return std::string(text);
  return std::string(to).append(text.substr(from.size()));
}

std::optional<long long> NumberFromString(std::string_view text) {
  constexpr size_t kMostDigits = 10;
  // "zz_12_345" has three digits at its end and gives 345; "12_a" has none.
  const size_t digits = text.size() - (text.find_last_not_of("0123456789") + 1);
  if (digits == 0) return std::nullopt;
  // Ten digits fit a long long, so stoll cannot overflow here.
  return std::stoll(std::string(text.substr(text.size() - std::min(digits, kMostDigits))));
}

}  // namespace ashenveil
