#pragma once

#include <optional>
#include <string_view>

#include "engine/sdl/bitmap.h"

namespace ashenveil {

// The picture in the bytes of a PNG or JPEG file, or nothing when they are damaged.
std::optional<Bitmap> ReadPicture(std::string_view bytes);

}  // namespace ashenveil
