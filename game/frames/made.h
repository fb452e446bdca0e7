#pragma once

// For a place's own file, which ends with `template struct Made<ItsClass>;`. That makes the class
// for the row of its chapter's table, which need not see it.

#include "game/frames/place_table.h"

namespace ashenveil {

template <class Type>
std::unique_ptr<Place> Made<Type>::Make(Session& session, const std::string& name) {
  return std::make_unique<Type>(session, name);
}

}  // namespace ashenveil
