#include "game/levels/level/places.h"

namespace ashenveil {

std::unique_ptr<Place> MakeEstate(Session&, const std::string&) { return nullptr; }

}  // namespace ashenveil
