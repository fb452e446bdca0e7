#pragma once

#include <string>

#include "tools/bake/sound/audio.h"

namespace ashenveil::bake::sound {

// The bytes of an Ogg Vorbis file; the same audio always gives the same bytes.
std::string EncodeOgg(const Audio& audio);

}  // namespace ashenveil::bake::sound
