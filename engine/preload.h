#pragma once

#include <string>

namespace ashenveil {

class Engine;

// Has the display decode the pictures that an object and all below it are about to show, and then
// as many of the hidden ones as there is room for. Of a video that is only the coming second: a
// playing one keeps asking for more.
void PreloadPictures(Engine& engine, const std::string& object);

}  // namespace ashenveil
