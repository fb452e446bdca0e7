/*
 * Turns presses and drags into swaps and plays each turn out as a chain of timed callbacks: groups
 * burst, blocks fall, and another wave follows until no line is left. The board is changed first
 * and the stage then shows the change, so the pictures run behind the data. What must last between
 * callbacks sits in turn_, and the session lock taken by a matching swap stays up for the whole
 * turn. Points reach the board as charges land, while the bar follows the score on a loop of its
 * own.
 */
#include "game/levels/level/mg_battle/battle_duel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/rules/animations.h"
#include "game/rules/locks.h"

namespace ashenveil {
namespace {

using enum BlockType;
using Grid = BattleBoard::Grid;

constexpr int kSeed = 7;
constexpr double kHoverTime = 0.12;

constexpr double kNoMovesPause = 1;
constexpr double kNoMovesNoticeTime = 1.5;
constexpr double kResetNoticeTime = 0.5;
constexpr double kResetFadeTime = 0.5;
constexpr double kPopPause = 0.15;  // before the first block and after the last
constexpr double kPopInterval = 0.025;
constexpr int kPopsPerSound = 4;

constexpr double kBarMargin = 0.01;  // neither side vanishes while the duel lasts
constexpr double kBarEasing = 0.1;
constexpr double kBarStill = 1e-6;     // a smaller change of the score does not flare the bar
constexpr double kLeadingShare = 0.5;  // from here on the gold leads

bool AreNeighbours(GridCell a, GridCell b) {
  return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
}

// The longer axis wins and a tie goes to the horizontal: a pull of (50, -20) gives right and (10,
// -60) gives up, as y grows downwards.
Compass DirectionOf(Vec pull) {
  if (std::abs(pull.x) >= std::abs(pull.y)) return pull.x > 0 ? Compass::kRight : Compass::kLeft;
  return pull.y > 0 ? Compass::kDown : Compass::kUp;
}

}  // namespace

std::string BattleDuel::ControlName(const std::string& token, GridCell cell) {
  constexpr int kFirst = 2;  // the frame counts as the first row and column
  return "obj_" + token + "_control_" + std::to_string(cell.row + kFirst) + "_" +
         std::to_string(cell.column + kFirst);
}

void BattleDuel::After(double seconds, Callback action) const {
  Own("obj", "block_root").After(seconds, std::move(action));
}

void BattleDuel::Build() {
  random_ = Random(kSeed);
  for (const GridCell cell : Grid::Cells()) BuildControl(cell);
  After(0, [this] { UpdateBar(); });
}

void BattleDuel::BuildControl(GridCell cell) {
  // The control belongs to the cell and not to its block, so it stays in place while blocks move,
  // burst and are replaced.
  const Obj control =
      scene.Create(ControlName(name(), cell), Kind::kHolder, Own("obj", "block_root").name());
  const Obj light =
      scene.Copy(Own("spr", "hover").name(), control.name() + "_light", control.name());
  control.SetPos(BattleStage::CentreOf(cell));
  control.SetInputRect(Rect::Around({}, {BattleStage::kPitch, BattleStage::kPitch}));
  Control(
      control, [this, cell] { Press(cell); }, light.name(), 1, kHoverTime);

  control.SetDrag(true).SetRealDrag(true).SetDragEventsOnly(true);
  control.OnDragStart([this] {
    // A press that has made a swap must not go on to pull as well.
    if (!session.locks.locked()) drag_pos_ = engine.input.pointer();
  });
  control.OnDrag([this, cell] { Pull(cell); }).OnDrop([this] { drag_pos_.reset(); });
}

BattleBoard BattleDuel::StartBoard() {
  return BattleBoard::Deal(BattleBoard::Mix::kEven, engine.random);
}

void BattleDuel::ShowBoard() {
  stage_.Show(board);
  if (selected_) stage_.Highlight(*selected_, true);
  // Shown and target values start equal, so the next UpdateBar neither flares nor eases towards a
  // score that was simply loaded or dealt.
  bar_shown_ = bar_target_ = BarTarget();
  stage_.SetBar(bar_shown_);
  gold_leads_ = bar_target_ >= kLeadingShare;
  stage_.Lead(gold_leads_, /*at_once=*/true);
}

// ---- The player's hand ----

void BattleDuel::Press(GridCell cell) {
  if (board[cell].lock) {
    Sfx("aud_clk_chipwithchain");
    stage_.RattleChain(cell);
  } else if (selected_ && AreNeighbours(*selected_, cell)) {
    Swap({*selected_, cell});
  } else {
    Sfx("aud_clk_chip2");
    Select(selected_ == cell ? std::nullopt : std::optional(cell));
  }
}

void BattleDuel::Pull(GridCell cell) {
  if (!drag_pos_ || session.locks.locked()) return;
  const Vec pull = engine.input.pointer() - *drag_pos_;
  if (std::max(std::abs(pull.x), std::abs(pull.y)) <= BattleStage::kPitch / 2) return;
  const GridCell neighbour = cell + StepOf(DirectionOf(pull));
  if (!Grid::Contains(neighbour)) return;
  // Cleared so that one drag makes at most one step. A pull off the board returns before this and
  // can still be steered to another side.
  drag_pos_.reset();
  Press(neighbour);
}

void BattleDuel::Select(std::optional<GridCell> cell) {
  if (selected_) stage_.Highlight(*selected_, false);
  selected_ = cell;
  if (selected_) stage_.Highlight(*selected_, true);
}

void BattleDuel::Swap(const Move& move) {
  // The highlight is looked up by cell, so it must go out before the stage exchanges the two
  // blocks.
  Select(std::nullopt);
  if (!board.Matches(move)) {
    stage_.SwapAndReturn(move);
    return Hold(BattleStage::kMissTime);
  }
  session.locks.Lock(true);
  turn_ = {};
  board.Swap(move);
  stage_.Swap(move);
  After(BattleStage::kSwapTime, [this, move] { BlowUp(move); });
}

// ---- A turn. The lock stays up until EndTurn. ----

void BattleDuel::BlowUp(const std::optional<Move>& swap) {
  stage_.Shake(++turn_.combo_counter);
  Sfx("aud_chipexplode");
  for (const BattleBoard::Blow& blow : board.BlowUp(swap, random_)) {
    // The burst pictures go first, since the multiplier may take the cell of one of them.
    for (const GridCell cell : blow.cells) stage_.Burst(cell, blow.type);
    if (blow.points != 0) Score(blow);
    if (blow.multiplier) stage_.AddBlock(*blow.multiplier, board[*blow.multiplier], /*grows=*/true);
  }
  stage_.BreakChains(board);
  DropDown();
}

void BattleDuel::Score(const BattleBoard::Blow& blow) {
  Sfx("aud_magic_fly");
  stage_.ShowPoints(blow, turn_.combo_counter);
  turn_.pending_score += blow.points * turn_.combo_counter;
  turn_.ash_burst |= blow.type == kAsh;
  for (const GridCell cell : blow.cells) {
    // Counted before the charge is sent, on top of the one that the board holds until it rests, so
    // awaited cannot reach zero while waves still follow.
    ++turn_.awaited;
    stage_.Charge(cell, blow.type, [this, type = blow.type] { PlayerAction(type); });
  }
}

void BattleDuel::DropDown() {
  const std::vector<BattleBoard::Fall> falls = board.DropDown(random_);
  After(stage_.Drop(falls, board), [this] { AfterFall(); });
}

void BattleDuel::AfterFall() {
  if (!board.Groups().empty()) return BlowUp(std::nullopt);
  if (board.Moves().empty()) return NoMovesDrop();
  PlayerAction(kEmpty);
}

// A charge has arrived, or the board has come to rest. Each brings half of the pending score to the
// bar, and the last brings all that is left.
void BattleDuel::PlayerAction(BlockType arrived) {
  // With 100 pending and three arrivals awaited, they bring 50, 25 and 25.
  const bool is_last = --turn_.awaited == 0;
  const double points = is_last ? turn_.pending_score : turn_.pending_score / 2;
  turn_.pending_score -= points;
  board.AddScore(points);
  if (arrived != kEmpty) stage_.Welcome(arrived);
  if (is_last) EndTurn();
}

void BattleDuel::EndTurn() {
  if (board.Solved()) {
    // A score from 980 up already wins and is raised to the full 1000.
    board.score = BattleBoard::SCORE_WIN;
    Win();
  } else if (turn_.ash_burst) {
    EnemyLockBlocks();
  } else {
    Save();
    session.locks.Lock(false);
  }
}

void BattleDuel::EnemyLockBlocks() {
  // Clearing ash_burst lets the EndTurn below get past its ash branch instead of chaining block
  // after block. It also sets awaited back to 1, which a NoMovesDrop from here needs for its own
  // fall.
  turn_ = {};
  std::vector<GridCell> free;
  for (const GridCell cell : Grid::Cells()) {
    if (board.IsFree(cell)) free.push_back(cell);
  }
  const GridCell target = random_.Pick(free);  // a turn ends with a move left, so there is one
  Sfx("aud_chaintochips");
  stage_.Shoot(target, [this, target] {
    board[target].lock = true;
    stage_.Chain(target, /*grows=*/true);
    board.Moves().empty() ? NoMovesDrop() : EndTurn();
  });
}

void BattleDuel::NoMovesDrop() {
  // The waves after the refill count from 1 again. The rest of turn_ stays as it is, since charges
  // may still be in flight.
  turn_.combo_counter = 0;
  stage_.Announce("ifo_battle_no_moves", kNoMovesNoticeTime);
  After(kNoMovesPause, [this] { PopAll([this] { DropDown(); }); });
}

void BattleDuel::PopAll(Callback then) {
  auto cells = Grid::Cells();
  engine.random.Shuffle(cells);
  double delay = kPopPause;
  int popped = 0;
  for (const GridCell cell : cells) {
    if (++popped % kPopsPerSound == 0) After(delay, [this] { Sfx("aud_chipexplode"); });
    stage_.Swell(cell, delay, [this, cell] {
      // The type must be read before Destroy changes the cell, and chains are compared after it,
      // because Destroy frees the neighbours.
      stage_.Burst(cell, board[cell].type);
      board.Destroy(cell);
      stage_.BreakChains(board);
    });
    delay += kPopInterval;
  }
  // With 42 cells the last one is due at 1.175 seconds and bursts at 1.325, so the follow-up at
  // 1.35 finds the field empty.
  After(delay + kPopPause, std::move(then));
}

// ---- The buttons and the bar ----

void BattleDuel::Reset() {
  const auto clear = [this](const Callback& next) { PopAll(next); };
  const auto fade_to = [this](double brightness) {
    return [=, this](Callback next) {
      stage_.FadeToBrightness(brightness, kResetFadeTime, std::move(next));
    };
  };
  // Runs in the dark between the two fades, on the field that PopAll has emptied: ShowBoard adds
  // pictures without removing old ones.
  const auto deal = [this] {
    random_ = Random(kSeed);
    board = BattleBoard::Deal(BattleBoard::Mix::kRichInBells, random_);
    ShowBoard();
  };
  Sfx("aud_resetbattle");
  stage_.Announce("ifo_battle_try_again", kResetNoticeTime);
  Hold(Steps().Await(clear).Await(fade_to(0)).Do(deal).Await(fade_to(1)), [this] { Save(); });
}

void BattleDuel::Skip() {
  board.score = BattleBoard::SCORE_WIN;
  EndTurn();
}

double BattleDuel::BarTarget() const {
  // A score of 500 gives 0.5, while 0 gives 0.01 and 1000 gives 0.99 until the duel is won.
  return std::clamp(board.score / BattleBoard::SCORE_WIN, kBarMargin, won() ? 1 : 1 - kBarMargin);
}

void BattleDuel::UpdateBar() {
  const double target = BarTarget();
  if (std::abs(target - bar_target_) > kBarStill) stage_.Pulse(target > bar_target_);
  bar_target_ = target;
  if ((target >= kLeadingShare) != gold_leads_) {
    gold_leads_ = !gold_leads_;
    stage_.Lead(gold_leads_, /*at_once=*/false);
  }
  // Closes a tenth of the gap at each run: from 0.5 towards 0.6 it goes to 0.51, then 0.519.
  bar_shown_ = std::lerp(bar_shown_, target, kBarEasing);
  stage_.SetBar(bar_shown_);
  After(0, [this] { UpdateBar(); });
}

}  // namespace ashenveil
