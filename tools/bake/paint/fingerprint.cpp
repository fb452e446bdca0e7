/*
 * Returns the text of ASHENVEIL_PAINT_FINGERPRINT, a macro fixed at compile time.
 */
#include "tools/bake/paint/fingerprint.h"

namespace ashenveil::bake {

std::string_view PaintFingerprint() { return ASHENVEIL_PAINT_FINGERPRINT; }

}  // namespace ashenveil::bake
