#pragma once

#include <filesystem>
#include <string>

#include "tools/bake/sound/audio.h"

namespace ashenveil::bake::sound {

// The bytes of an Ogg Vorbis file; the same audio always gives the same bytes.
std::string EncodeOgg(const Audio& audio);

// Any file libsndfile reads, with its sample rate; throws when it cannot be read.
Audio DecodeFile(const std::filesystem::path& file, int& rate);

}  // namespace ashenveil::bake::sound
