#pragma once

#include <string>

namespace ashenveil::bake {

// Vollkorn's own digits are old-style: 1 reads as I and 0 as o. Gives the bytes of a TrueType font
// whose lining figures are always on, since the game's text library cannot ask for them.
std::string WithLiningFigures(std::string font);

}  // namespace ashenveil::bake
