#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ashenveil {

// Object names are words joined by underscores: a kind, then names that hold no underscore.

// "gzz_yard_chest" gives "gzz", "yard", "chest". Empty pieces count; "" has none.
std::vector<std::string> StringDivide(std::string_view text, char separator = '_');

// One of those pieces, counted from 0; "" when there are fewer.
std::string NamePiece(std::string_view name, size_t index);
std::string LastNamePiece(std::string_view name);

// "spr_wagon_hat" gives "spr" and "wagon_hat". A name without an underscore gives itself.
std::string GetObjectPrefix(std::string_view name);
std::string GetObjectName(std::string_view name);

// The text with its beginning `from` replaced; unchanged when it begins otherwise.
std::string ReplacePrefix(std::string_view text, std::string_view from, std::string_view to);

// "carrot" and "inv_carrot" both give "carrot".
inline std::string BareItemName(std::string_view item) { return ReplacePrefix(item, "inv_", ""); }

// The number written by the last digits of the text, at most ten of them.
std::optional<long long> NumberFromString(std::string_view text);

}  // namespace ashenveil
