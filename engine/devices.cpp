#include "engine/devices.h"

#include <algorithm>

namespace ashenveil {

double Display::ApplicationWidth() const {
  const Vec screen = ScreenSize();
  if (!wide_screen_ || screen.y <= 0) return kFieldWidth;
  return std::clamp(std::round(kFieldHeight * screen.x / screen.y), kFieldWidth, kWideWidth);
}

}  // namespace ashenveil
