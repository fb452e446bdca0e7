#pragma once

// The rules of the duel: lines of three or more on a board of six rows by seven columns.

#include <array>
#include <optional>
#include <vector>

#include "engine/random.h"
#include "game/frames/cell_grid.h"

namespace ashenveil {

// The numbers are those of the pictures and of a saved board.
enum class BlockType { kEmpty, kBell, kAsh, kLeaf, kRain };

struct BattleBlock {
  BlockType type = BlockType::kEmpty;
  int cost_x = 0;     // counts as this many more blocks in its group
  bool lock = false;  // chained: it falls, but neither swaps nor joins a line

  bool operator==(const BattleBlock&) const = default;
};

struct BattleBoard {
  static constexpr int kRows = 6;
  static constexpr int kColumns = 7;
  static constexpr int BLOCK_TYPES = 4;
  static constexpr int kMostAsh = 7;  // new ash is drawn again while so many show
  static constexpr double SCORE_WIN = 1000;
  static constexpr double kWinningScore = SCORE_WIN - 20;

  using Grid = CellGrid<kRows, kColumns>;
  using Group = std::vector<GridCell>;  // lines of one type that share cells
  using Move = std::array<GridCell, 2>;
  enum class Mix { kEven, kRichInBells };

  // A group that has burst.
  struct Blow {
    Group cells;
    BlockType type = BlockType::kEmpty;
    int points = 0;                      // in a first wave; below 0 for ash
    std::optional<GridCell> multiplier;  // the block that a large group leaves behind
  };
  // A new block comes from a row above the board.
  struct Fall {
    GridCell from;
    GridCell to;
  };

  // A full board with no line on it and a move to make.
  static BattleBoard Deal(Mix mix, Random& random);

  BattleBlock& operator[](GridCell cell) { return map[cell.row][cell.column]; }
  const BattleBlock& operator[](GridCell cell) const { return map[cell.row][cell.column]; }
  bool IsFree(GridCell cell) const;  // on the board, and holds an unchained block

  std::vector<Group> Groups() const;  // by type, and then in reading order
  bool Matches(const Move& move) const;
  std::vector<Move> Moves() const;

  void Swap(const Move& move);
  // One wave. The swap that caused it, if any, decides where multipliers appear.
  std::vector<Blow> BlowUp(const std::optional<Move>& swap, Random& random);
  void Destroy(GridCell cell);  // and frees the blocks beside it
  // Closes the gaps and refills from above. Each column is listed from the bottom up.
  std::vector<Fall> DropDown(Random& random);
  void AddScore(double points);

  bool Solved() const { return score >= kWinningScore; }
  Value ToValue() const;
  static std::optional<BattleBoard> FromValue(const Value& saved);

  std::array<std::array<BattleBlock, kColumns>, kRows> map{};
  double score = 0;
};

}  // namespace ashenveil
