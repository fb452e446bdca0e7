#pragma once

#include <string>

namespace ashenveil {

class Engine;

// Whether the pictures that an object hides for now come too, or are left for a later call.
enum class Hidden { kToo, kLater };

// Has the display decode the pictures that an object and all below it are about to show, and then
// as many of the hidden ones as there is room for. Of a video that is only the coming second: a
// playing one keeps asking for more.
void PreloadPictures(Engine& engine, const std::string& object, Hidden hidden = Hidden::kToo);

}  // namespace ashenveil
