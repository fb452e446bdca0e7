#pragma once

namespace ashenveil {

// Of a pair of paging arrows.
enum class Side { kLeft, kRight };

}  // namespace ashenveil
