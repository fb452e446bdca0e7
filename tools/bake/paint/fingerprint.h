#pragma once

#include <string_view>

namespace ashenveil::bake {

// Changes whenever the painter's code does.
std::string_view PaintFingerprint();

}  // namespace ashenveil::bake
