#pragma once

#include <string_view>

namespace ashenveil::bake::sound {

// A hash of this folder's code: when it changes, every sound is made again.
std::string_view Fingerprint();

}  // namespace ashenveil::bake::sound
