/*
 * Models the picture as a graph of touching fragments, each with a pushed flag and a resin. Toggle
 * changes one fragment, and Flood colours outward from a source through pushed, empty ones. Solved
 * compares the resins with the goal table. Both sources sit on fragments whose goal is no resin,
 * so after a drip has coloured one, it must be pulled out again to empty it.
 */
#include "game/levels/levelext/mg_woodyext/resin_board.h"

#include <algorithm>

namespace ashenveil {
namespace {

struct Row {
  int goal;
  std::vector<int> neighbours;
};

// By fragment, from the first: its resin in the finished picture, and the fragments it touches.
const std::array<Row, ResinBoard::kFragments>& Rows() {
  // Static, so the references that Neighbours hands out stay valid.
  static const std::array<Row, ResinBoard::kFragments> kRows = {{
      {0, {2, 7, 23}},
      {0, {1, 8, 5, 4, 3, 7}},
      {0, {4, 2, 6, 10, 11}},
      {0, {2, 3, 5}},
      {1, {2, 4, 8, 6}},
      {1, {3, 5, 9, 10}},
      {0, {1, 8, 12, 23, 2}},
      {2, {2, 5, 7, 12, 13, 9}},
      {2, {8, 6, 15, 14, 13}},
      {1, {3, 6, 15, 16}},
      {0, {3, 16, 21, 22}},
      {1, {7, 8, 13, 17, 18}},
      {2, {8, 9, 12, 18, 14}},
      {2, {9, 13, 19, 28, 15, 20}},
      {1, {9, 10, 16, 20, 14}},
      {1, {10, 15, 20, 11, 21}},
      {1, {12, 18, 24}},
      {1, {12, 13, 19, 25, 17}},
      {2, {18, 14, 28, 25}},
      {2, {15, 16, 21, 29, 28, 14}},
      {2, {20, 16, 11, 22, 31, 30}},
      {0, {11, 21, 31, 41, 44}},
      {0, {1, 7, 24, 42}},
      {1, {23, 17, 25, 38}},
      {2, {24, 18, 19, 27, 26, 34, 38}},
      {1, {25, 27, 34}},
      {2, {25, 28, 32, 34, 26}},
      {2, {19, 14, 20, 29, 33, 35, 32, 27}},
      {2, {20, 30, 37, 36, 33, 28}},
      {1, {21, 31, 40, 37, 29}},
      {1, {21, 22, 41, 40, 30}},
      {1, {27, 28, 34}},
      {1, {35, 28, 29, 36, 39}},
      {1, {25, 26, 27, 32, 35, 38}},
      {2, {34, 28, 33, 39, 38}},
      {1, {39, 33, 29, 37}},
      {2, {36, 29, 30, 40, 39}},
      {1, {42, 24, 25, 34, 35, 39}},
      {1, {38, 35, 33, 36, 37, 40, 43, 44}},
      {1, {39, 37, 30, 31, 41, 44}},
      {0, {40, 31, 22, 44}},
      {0, {23, 38, 43}},
      {0, {42, 39, 44}},
      {0, {43, 39, 40, 41, 22}},
  }};
  return kRows;
}

// A fragment that already holds resin, even of the same colour, takes no more and so blocks the
// flow.
bool TakesResin(const ResinBoard& board, int fragment) {
  return board.at(fragment).pushed && board.at(fragment).resin == ResinBoard::kNone;
}

}  // namespace

ResinBoard::Resin ResinBoard::Goal(int fragment) {
  return static_cast<Resin>(Rows()[fragment - 1].goal);
}

const std::vector<int>& ResinBoard::Neighbours(int fragment) {
  return Rows()[fragment - 1].neighbours;
}

void ResinBoard::Toggle(int fragment) {
  Fragment& piece = at(fragment);
  // Resin is cleared both ways, so pulling a fragment out and pushing it back in leaves it empty.
  piece = {.resin = kNone, .pushed = !piece.pushed};
}

// A breadth-first search. With only 2, 3, 4 and 5 pushed and empty, blue from 3 gives the rings
// {3}, {4, 2}, {5}.
std::vector<std::vector<int>> ResinBoard::Flood(Source source) {
  std::vector<std::vector<int>> rings;
  std::vector<int> ring;
  if (TakesResin(*this, source.fragment)) ring.push_back(source.fragment);
  while (!ring.empty()) {
    // The whole ring is coloured before its neighbours are looked at, so the search cannot turn
    // back or list a fragment of the same ring again.
    for (const int fragment : ring) at(fragment).resin = source.resin;
    rings.push_back(ring);
    std::vector<int> next;
    for (const int fragment : ring) {
      for (const int neighbour : Neighbours(fragment)) {
        // Fragments in next are still uncoloured, so one reached from two sides, like 5 from both
        // 4 and 2, needs this check to be listed once.
        if (TakesResin(*this, neighbour) && std::ranges::count(next, neighbour) == 0) {
          next.push_back(neighbour);
        }
      }
    }
    ring = std::move(next);
  }
  return rings;
}

bool ResinBoard::Solved() const {
  for (int fragment = 1; fragment <= kFragments; ++fragment) {
    // Only resin counts: a fragment that should be empty may be pushed in or out.
    if (at(fragment).resin != Goal(fragment)) return false;
  }
  return true;
}

Value ResinBoard::ToValue() const {
  Value saved = Value::List();
  for (const Fragment& piece : fragments) {
    Value record = Value::Map();
    record.Set("color", static_cast<int>(piece.resin));
    record.Set("pushed", piece.pushed);
    saved.Push(std::move(record));
  }
  return saved;
}

// A fragment that is pulled out never holds resin, so a save that says otherwise is damaged.
std::optional<ResinBoard> ResinBoard::FromValue(const Value& saved) {
  if (!saved.IsList() || saved.items().size() != kFragments) return std::nullopt;
  ResinBoard board;
  for (int i = 0; i < kFragments; ++i) {
    const Value& record = saved.At(i);
    // The fallback of -1 lies below kNone, so a record without a usable colour is refused by the
    // range test.
    const int color = record["color"].AsInt(-1);
    if (!record["pushed"].IsBool() || color < kNone || color > kBlue) return std::nullopt;
    Fragment& piece = board.fragments[i];
    piece = {.resin = static_cast<Resin>(color), .pushed = record["pushed"].AsBool()};
    if (!piece.pushed && piece.resin != kNone) return std::nullopt;
  }
  return board;
}

}  // namespace ashenveil
