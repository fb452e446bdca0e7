/*
 * Holds the grid of blocks and the rules for matching them. A swap is tested with Matches, made
 * with Swap and settled by BlowUp, which scores and clears every group and leaves holes that
 * DropDown then fills. The new blocks may form groups of their own, so the caller has to look
 * again until Groups comes back empty. Deal and FromValue hand out only boards at rest: no group
 * standing and at least one move open.
 */
#include "game/levels/level/mg_battle/battle_board.h"

#include <algorithm>
#include <utility>

namespace ashenveil {
namespace {

using enum BlockType;
using Grid = BattleBoard::Grid;
using Group = BattleBoard::Group;
using Mix = BattleBoard::Mix;

constexpr int kLineLength = 3;
constexpr int kExtraBellChances = 3;
// Right and down are enough: each line is found once, from its left or top end, and each pair of
// neighbours is tried once.
constexpr std::array kLineSteps{StepOf(Compass::kRight), StepOf(Compass::kDown)};

bool Holds(const Group& group, GridCell cell) { return std::ranges::count(group, cell) > 0; }

BlockType DrawType(Mix mix, Random& random) {
  const int extra = mix == Mix::kRichInBells ? kExtraBellChances : 0;
  // The extra numbers lie above the last type and all turn into bells, which makes bells likelier
  // without touching the odds among the rest.
  const int drawn = random.Int(1, BattleBoard::BLOCK_TYPES + extra);
  return drawn > BattleBoard::BLOCK_TYPES ? kBell : static_cast<BlockType>(drawn);
}

BattleBlock NewBlock(const BattleBoard& board, Mix mix, Random& random) {
  const auto ash =
      std::ranges::count_if(Grid::Cells(), [&](GridCell cell) { return board[cell].type == kAsh; });
  // Once the board holds its limit of ash, an ash draw is repeated from the richer mix until
  // something else comes up.
  BlockType type = DrawType(mix, random);
  while (type == kAsh && ash >= BattleBoard::kMostAsh) type = DrawType(Mix::kRichInBells, random);
  return {.type = type};
}

void RemoveConnected(BattleBoard& board, Random& random) {
  // Fresh blocks can line up again, so the search repeats until it finds nothing.
  for (auto groups = board.Groups(); !groups.empty(); groups = board.Groups()) {
    for (const Group& group : groups) {
      // The whole group is emptied before any cell is refilled, so ash about to go does not count
      // towards the limit.
      for (const GridCell cell : group) board[cell] = {};
      for (const GridCell cell : group) board[cell] = NewBlock(board, Mix::kEven, random);
    }
  }
}

std::vector<Group> LinesOf(const BattleBoard& board, BlockType type) {
  // Lines may run off the grid; IsFree turns such cells away before the board is read.
  const auto fits = [&](GridCell cell) { return board.IsFree(cell) && board[cell].type == type; };
  std::vector<Group> lines;
  for (const GridCell cell : Grid::Cells()) {
    for (const GridCell step : kLineSteps) {
      // A longer run shows up as overlapping lines: four in a row give two, which TakeGroup joins.
      const std::array line{cell, cell + step, cell + step + step};
      if (std::ranges::all_of(line, fits)) lines.emplace_back(line.begin(), line.end());
    }
  }
  return lines;
}

// Takes the first line out of the list, with all that are joined to it.
Group TakeGroup(std::vector<Group>& lines) {
  // Needs at least one line in the list.
  Group group = lines.front();
  // The group grows while it is walked, so the loop goes by index and the cell is copied. For a
  // run a, b, c, d the group starts as a, b, c; at b the line b, c, d joins and adds d. Lines that
  // cross at a corner are joined the same way.
  for (size_t i = 0; i < group.size(); ++i) {
    const auto passes = [cell = group[i]](const Group& line) { return Holds(line, cell); };
    for (const Group& line : lines) {
      if (!passes(line)) continue;
      for (const GridCell cell : line) {
        if (!Holds(group, cell)) group.push_back(cell);
      }
    }
    std::erase_if(lines, passes);
  }
  return group;
}

int PointsOf(const BattleBoard& board, const Group& group) {
  int weight = 0;
  // Three plain bells weigh 3 and score 9. If one has a cost_x of 1, the weight is 4 and the score
  // 16; the same group in ash costs 16, and leaf and rain score nothing.
  for (const GridCell cell : group) weight += 1 + board[cell].cost_x;
  const BlockType type = board[group.front()].type;
  if (type == kAsh) return -weight * weight;
  return type == kBell ? weight * weight : 0;
}

GridCell MultiplierCell(const Group& group, const std::optional<BattleBoard::Move>& swap,
                        Random& random) {
  if (!swap) return random.Pick(group);
  // On a board that was at rest before the swap, every new group holds one of the two moved cells,
  // so if it is not the front it is the back.
  return Holds(group, swap->front()) ? swap->front() : swap->back();
}

std::optional<BattleBlock> BlockFromValue(const Value& saved) {
  const int type = saved["type"].AsInt();
  // A missing cost_x becomes -1 and is refused by the range test, which also has to pass before
  // the type is cast.
  const int cost_x = saved["cost_x"].AsInt(-1);
  const bool in_range = type >= 1 && type <= BattleBoard::BLOCK_TYPES && cost_x >= 0 &&
                        cost_x <= BattleBoard::kRows * BattleBoard::kColumns;
  if (!in_range) return std::nullopt;
  return BattleBlock{static_cast<BlockType>(type), cost_x, saved["lock"].AsBool()};
}

}  // namespace

BattleBoard BattleBoard::Deal(Mix mix, Random& random) {
  while (true) {
    BattleBoard board;
    for (const GridCell cell : Grid::Cells()) board[cell] = NewBlock(board, mix, random);
    RemoveConnected(board, random);
    // A board without a move could not be played, so it is thrown away and dealt afresh.
    if (!board.Moves().empty()) return board;
  }
}

bool BattleBoard::IsFree(GridCell cell) const {
  return Grid::Contains(cell) && (*this)[cell].type != kEmpty && !(*this)[cell].lock;
}

std::vector<Group> BattleBoard::Groups() const {
  std::vector<Group> groups;
  // Empty cells are left out, so holes never form a group. This order is also the order of the
  // blows.
  for (const BlockType type : {kBell, kAsh, kLeaf, kRain}) {
    for (auto lines = LinesOf(*this, type); !lines.empty();) groups.push_back(TakeGroup(lines));
  }
  return groups;
}

bool BattleBoard::Matches(const Move& move) const {
  if (!IsFree(move.front()) || !IsFree(move.back())) return false;
  // Tried on a copy. The answer means something only on a board at rest, since a group already
  // standing would count too.
  BattleBoard swapped = *this;
  swapped.Swap(move);
  return !swapped.Groups().empty();
}

std::vector<BattleBoard::Move> BattleBoard::Moves() const {
  std::vector<Move> moves;
  for (const GridCell cell : Grid::Cells()) {
    for (const GridCell step : kLineSteps) {
      // At the right and bottom edges the second cell is off the grid, and Matches refuses it.
      if (const Move move{cell, cell + step}; Matches(move)) moves.push_back(move);
    }
  }
  return moves;
}

void BattleBoard::Swap(const Move& move) { std::swap((*this)[move.front()], (*this)[move.back()]); }

std::vector<BattleBoard::Blow> BattleBoard::BlowUp(const std::optional<Move>& swap,
                                                   Random& random) {
  std::vector<Blow> blows;
  // Found once, before anything is cleared. Groups share no cells, so destroying one leaves the
  // blocks of the others as they were; locks it opens count only in the next search.
  for (const Group& group : Groups()) {
    // Type and points must be read before Destroy empties the cells.
    Blow blow{group, (*this)[group.front()].type, PointsOf(*this, group), std::nullopt};
    for (const GridCell cell : group) Destroy(cell);
    // A group of five leaves a block with a cost_x of 2, which weighs 3 in its next group. Ash
    // leaves ash; every other type leaves a bell.
    if (const int surplus = static_cast<int>(group.size()) - kLineLength; surplus > 0) {
      blow.multiplier = MultiplierCell(group, swap, random);
      (*this)[*blow.multiplier] = {.type = blow.type == kAsh ? kAsh : kBell, .cost_x = surplus};
    }
    blows.push_back(std::move(blow));
  }
  return blows;
}

void BattleBoard::Destroy(GridCell cell) {
  (*this)[cell] = {};
  // A group going off beside a locked block is what frees it.
  for (const Compass side : kCompassPoints) {
    const GridCell neighbour = cell + StepOf(side);
    if (Grid::Contains(neighbour)) (*this)[neighbour].lock = false;
  }
}

std::vector<BattleBoard::Fall> BattleBoard::DropDown(Random& random) {
  std::vector<Fall> falls;
  std::array<int, kColumns> gaps{};
  for (int column = 0; column < kColumns; ++column) {
    // Goes from the bottom up, counting the holes passed. In a column of four with rows 1 and 3
    // empty, row 2 drops one to row 3 and row 0 drops two to row 2, leaving the two holes on top.
    for (int row = kRows - 1; row >= 0; --row) {
      const Fall fall{{row, column}, {row + gaps[column], column}};
      if ((*this)[fall.from].type == kEmpty) {
        ++gaps[column];
      } else if (gaps[column] > 0) {
        Swap({fall.from, fall.to});
        falls.push_back(fall);
      }
    }
  }
  const int deepest = std::ranges::max(gaps);
  for (int column = 0; column < kColumns; ++column) {
    for (int row = gaps[column] - 1; row >= 0; --row) {
      map[row][column] = NewBlock(*this, Mix::kEven, random);
      // New blocks start above the grid and all fall the same number of rows. If the deepest
      // column has 3 gaps, one with 2 gets its blocks from rows -2 and -3, landing in rows 1 and
      // 0.
      falls.push_back({{row - deepest, column}, {row, column}});
    }
  }
  return falls;
}

// Ash can take the score down to 0 but no further.
void BattleBoard::AddScore(double points) { score = std::max(0.0, score + points); }

Value BattleBoard::ToValue() const {
  Value rows = Value::List();
  for (const auto& row : map) {
    Value blocks = Value::List();
    for (const auto& [type, cost_x, lock] : row) {
      blocks.Push(
          Value::Map({{"type", static_cast<int>(type)}, {"cost_x", cost_x}, {"lock", lock}}));
    }
    rows.Push(std::move(blocks));
  }
  return Value::Map({{"map", rows}, {"score", score}});
}

std::optional<BattleBoard> BattleBoard::FromValue(const Value& saved) {
  const Value& rows = saved["map"];
  // The number of rows is checked before any row is read.
  if (rows.items().size() != kRows || !saved["score"].IsNumber()) return std::nullopt;
  BattleBoard board;
  // Goes through AddScore, so a negative saved score becomes 0.
  board.AddScore(saved["score"].AsNumber());
  for (const GridCell cell : Grid::Cells()) {
    const Value& row = rows.At(cell.row);
    const auto block = BlockFromValue(row.At(cell.column));
    if (!block || row.items().size() != kColumns) return std::nullopt;
    board[cell] = *block;
  }
  // Only a board at rest is ever saved.
  if (!board.Groups().empty() || board.Moves().empty()) return std::nullopt;
  return board;
}

}  // namespace ashenveil
