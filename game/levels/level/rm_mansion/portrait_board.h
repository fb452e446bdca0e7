#pragma once

#include <array>
#include <optional>

#include "engine/random.h"
#include "engine/value.h"

namespace ashenveil {

// The torn family portrait: square pieces that change places and turn. Piece i belongs at place i.
struct PortraitBoard {
  static constexpr int kPieces = 12;
  static constexpr int kQuarters = 4;

  struct Piece {
    int pos = 0;  // its place
    int ang = 0;  // in quarter turns
    bool operator==(const Piece&) const = default;
  };

  PortraitBoard();                                // the whole picture
  static PortraitBoard Shuffled(Random& random);  // never solved

  void Turn(int piece);
  void Swap(int first, int second);
  bool Solved() const;
  bool InPlace(int piece) const;  // at its own place and upright

  Value ToValue() const;
  static std::optional<PortraitBoard> FromValue(const Value& saved);

  std::array<Piece, kPieces> pieces;
};

}  // namespace ashenveil
