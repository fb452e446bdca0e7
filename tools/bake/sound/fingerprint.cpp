/*
 * Returns text from a macro that the build must define.
 */
#include "tools/bake/sound/fingerprint.h"

namespace ashenveil::bake::sound {

std::string_view Fingerprint() { return ASHENVEIL_SOUND_FINGERPRINT; }

}  // namespace ashenveil::bake::sound
