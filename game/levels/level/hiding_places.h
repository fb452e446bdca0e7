#pragma once

#include <array>
#include <string_view>

namespace ashenveil {

// The things of the school's fireplace scene, by the picture that they swing open. The school shows
// the open pictures too.
inline constexpr std::array<std::array<std::string_view, 4>, 3> kHidingPlaces{{
    {"aaa", "ddd", "hhh", "iii"},
    {"ccc", "fff", "jjj", "lll"},
    {"bbb", "eee", "ggg", "kkk"},
}};

}  // namespace ashenveil
