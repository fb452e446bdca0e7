/*
 * Keeps a picture holder for each filled cell and moves it to match changes the duel has already
 * made on its board. The link between the two is blocks_, which maps a cell to the name of its
 * holder: a burst clears the name, swaps and falls hand it on, and a new block gets a fresh one.
 * Lookups go by cell, so changes of the board must be shown in the order they were made, or names
 * and blocks drift apart.
 */
#include "game/levels/level/mg_battle/battle_stage.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "game/rules/sounds.h"

namespace ashenveil {
namespace {

using enum Ease;
using Grid = BattleBoard::Grid;

constexpr Vec kFirstCell{248, 144};
constexpr double SCALE_LEAVE = 0.98;
constexpr double SCALE_ENTER = 1;
constexpr double kGrowTime = 0.3;
constexpr double kSwellTime = 0.15;
constexpr double kSelectTime = 0.04;
constexpr double kDeselectTime = 0.2;

constexpr double kGravity = 3000;
constexpr double kRowDelay = 0.04;  // lower rows start to fall first
constexpr double kEntryGap = 100;   // new blocks wait this much higher still
constexpr double kBounce = 8;
constexpr double kBounceTime = 0.125;

// The enum's value is part of the picture's name: kAsh gives block2, so reordering BlockType would
// change the pictures.
std::string Numbered(const std::string& stem, BlockType type) {
  return stem + std::to_string(static_cast<int>(type));
}

// One half of a swap, and its way back when it made no line.
void Hop(const Obj& block, Vec from, Vec to, double lift, bool returns) {
  constexpr double kTime = BattleStage::kSwapTime;
  constexpr double kTurnBack = BattleStage::kMissTime - kTime;
  Keys way{{kTime, kSmooth, to}};
  Keys scale{{kTime / 2, kAccelerate, lift}, {kTime, kDecelerate, SCALE_LEAVE}};
  if (returns) {
    // A key that repeats the last value is a pause: there at 0.2 seconds, waiting until 0.3, back
    // at 0.5, which is kMissTime.
    way.insert(way.end(), {{kTurnBack, kLinear, to}, {kTurnBack + kTime, kLinear, from}});
    scale.insert(scale.end(), {{kTurnBack, kLinear, SCALE_LEAVE},
                               {kTurnBack + kTime / 2, kAccelerate, lift},
                               {kTurnBack + kTime, kDecelerate, SCALE_LEAVE}});
  }
  block.SetZ(lift).Animate(Channel::kScale, scale);
  // Holds the object and not its cell, since Swap gives the cell another block before the hop
  // ends.
  block.Animate(Channel::kPos, way, [block] { block.SetZ(0); });
}

}  // namespace

Vec BattleStage::CentreOf(GridCell cell) {
  // Row 2, column 3 lies at (512, 320).
  return kFirstCell + Vec{cell.column, cell.row} * kPitch;
}

Obj BattleStage::Own(const std::string& prefix, const std::string& subject) const {
  return scene[prefix + "_" + token_ + "_" + subject];
}

Obj BattleStage::Block(GridCell cell) const { return scene[blocks_[cell.row][cell.column]]; }

Obj BattleStage::Part(GridCell cell, const std::string& part) const {
  return scene.Maybe(Block(cell).name() + "_" + part);
}

Obj BattleStage::AddPart(GridCell cell, const std::string& part, const Obj& pattern, bool grows) {
  // Part gives a handle, and so the name, even before the part exists.
  const Obj added = scene.Copy(pattern.name(), Part(cell, part).name(), Block(cell).name());
  if (grows) {
    added.SetAlp(0).FadeTo(1, kGrowTime, kDecelerate);
    added.SetScale(0).ScaleTo(1, kGrowTime, kAccelerate);
  }
  return added;
}

void BattleStage::Show(const BattleBoard& board) {
  for (const GridCell cell : Grid::Cells()) AddBlock(cell, board[cell]);
}

void BattleStage::AddBlock(GridCell cell, const BattleBlock& block, bool grows) {
  NameAt(cell) = Own("obj", "block_" + std::to_string(++block_counter_)).name();
  const Obj holder = scene.Create(NameAt(cell), Kind::kHolder, Own("obj", "block_root").name());
  // Blocks take no input; the duel's cell controls do that.
  holder.SetInput(false).SetScale(SCALE_LEAVE).SetPos(CentreOf(cell));
  AddPart(cell, "block", Own("spr", Numbered("block", block.type)));
  AddPart(cell, "choice", Own("spr", "block_light")).SetAlp(0);
  if (block.cost_x > 0) {
    const Obj label = Own("txt", block.type == BlockType::kAsh ? "cost_x_bad" : "cost_x");
    // The label counts the block itself as well: a cost_x of 2 reads x3.
    AddPart(cell, "cost_x", label, grows).SetRawText("x" + std::to_string(block.cost_x + 1));
  }
  if (block.lock) Chain(cell, /*grows=*/false);
}

void BattleStage::Burst(GridCell cell, BlockType type) {
  Flash(Numbered("block_crash_", type), CentreOf(cell));
  Block(cell).Delete();
  NameAt(cell).clear();
}

void BattleStage::Swell(GridCell cell, double delay, Callback then) {
  const Obj block = Block(cell);
  // The first key holds the present scale until the delay is over.
  const Keys swell{{delay, kLinear, block.scale()}, {delay + kSwellTime, kLinear, SCALE_ENTER}};
  block.Animate(Channel::kScale, swell, std::move(then));
}

void BattleStage::Highlight(GridCell cell, bool on) {
  if (on) Block(cell).SetZ(1).ScaleTo(SCALE_ENTER, kSelectTime, kDecelerate);
  Part(cell, "choice").FadeTo(on ? 1 : 0, on ? kSelectTime : kDeselectTime);
}

void BattleStage::Chain(GridCell cell, bool grows) {
  AddPart(cell, "lock", Own("spr", "block_lock"), grows);
}

void BattleStage::RattleChain(GridCell cell) {
  Part(cell, "lock").Animate(Channel::kScale, {{0.15, kDecelerate, 1.05}, {0.25, kAccelerate, 1}});
}

void BattleStage::BreakChains(const BattleBoard& board) {
  for (const GridCell cell : Grid::Cells()) {
    // The board is ahead of the pictures, so a chain still shown where the lock is gone has just
    // been broken. Callers need not say which.
    if (board[cell].lock || !Part(cell, "lock").Exists()) continue;
    Part(cell, "lock").Delete();
    Flash("block_lock_crash", CentreOf(cell));
  }
}

void BattleStage::Carry(const BattleBoard::Move& move, bool returns) {
  const auto [selected, clicked] = move;
  Hop(Block(selected), CentreOf(selected), CentreOf(clicked), /*lift=*/1.1, returns);
  Hop(Block(clicked), CentreOf(clicked), CentreOf(selected), /*lift=*/1.2, returns);
  session.sounds.SoundSfx("aud_chipschange");
}

void BattleStage::Swap(const BattleBoard::Move& move) {
  Carry(move, /*returns=*/false);
  // Carry finds the blocks by cell and must run before the names change places.
  std::swap(NameAt(move.front()), NameAt(move.back()));
}

void BattleStage::SwapAndReturn(const BattleBoard::Move& move) {
  Carry(move, /*returns=*/true);
  Block(move.front()).After(kMissTime - kSwapTime, [this] {
    session.sounds.SoundSfx("aud_chipschange");
  });
}

double BattleStage::Drop(const std::vector<BattleBoard::Fall>& falls, const BattleBoard& board) {
  double seconds = 0;
  std::set<int> sounded_rows;
  for (const auto& [from, to] : falls) {
    const bool is_new = !Grid::Contains(from);
    if (is_new) {
      AddBlock(to, board[to]);
    } else {
      // Needs each column from the bottom up: with the fall from 4 to 5 listed before that from 3
      // to 4, the name at row 4 has moved on before another is written there.
      NameAt(to) = std::exchange(NameAt(from), "");
    }
    const double start_y = CentreOf(from).y - (is_new ? kEntryGap : 0);
    const double end_y = CentreOf(to).y;
    // A block from row 4 waits 0.04 seconds, one from row 0 waits 0.2, and a new block for row 0
    // waits 0.24. A fall of one row, 88 units, then takes about 0.24 seconds.
    const double leaves = (BattleBoard::kRows - (is_new ? to.row : from.row + 1)) * kRowDelay;
    const double lands = leaves + std::sqrt(2 * (end_y - start_y) / kGravity);
    Block(to).SetY(start_y).Animate(Channel::kPosY, {{leaves, kLinear, start_y},
                                                     {lands, kAccelerate, end_y + kBounce},
                                                     {lands + kBounceTime, kDecelerate, end_y}});
    // One sound for each row that new blocks reach, however many columns share it.
    if (is_new && sounded_rows.insert(to.row).second) {
      Block(to).After(lands, [this] { session.sounds.SoundSfx("aud_chipsfalls"); });
    }
    seconds = std::max(seconds, lands + kBounceTime);
  }
  return seconds;
}

}  // namespace ashenveil
