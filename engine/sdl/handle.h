#pragma once

#include <memory>

namespace ashenveil {

template <auto Free>
struct FreeWith {
  void operator()(auto* thing) const { Free(thing); }
};

// Owns something of a C library's: Handle<SDL_Surface, SDL_FreeSurface>.
template <class Thing, auto Free>
using Handle = std::unique_ptr<Thing, FreeWith<Free>>;

}  // namespace ashenveil
