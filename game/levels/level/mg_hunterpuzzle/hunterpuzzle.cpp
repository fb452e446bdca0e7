// The lodge door: a stag in twenty-five triangles, which change places with their neighbours.

#include <cmath>

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/level/mg_hunterpuzzle/tile_board.h"
#include "game/rules/animations.h"

namespace ashenveil {
namespace {

constexpr int kTiles = TileBoard::kTiles;
constexpr Vec kFirstSlot{142, 175};
constexpr Vec kSlotStep{92, 164};
constexpr double kMoveTime = 0.4;
// How far below and to the right of a tile in flight its shade falls at the top of the lift,
// away from the lantern; how much nearer the tile comes; how dark the shade is; how finely its
// path is followed.
constexpr Vec kLift{26, 34};
constexpr double kLiftScale = 1.06;
constexpr double kShadeAlpha = 0.6;
constexpr int kShadeSteps = 10;
constexpr double kHighlightTime = 0.2;
constexpr double kWaveAlpha = 0.7;
constexpr double kResetWaveTime = 0.5;
constexpr double kWinWaveTime = 1.5;
constexpr double kAdmireTime = 2;  // from the last move until the buttons go
constexpr double kFarewellTime = 1;

Vec CentreOf(int slot) {
  const GridCell cell = TileBoard::CellOf(slot);
  return kFirstSlot + Vec{cell.column * kSlotStep.x, cell.row * kSlotStep.y};
}
double AngleOf(int slot) { return TileBoard::PointsUp(slot) ? 0 : kPi; }

class TileView : public BoardPuzzle<TileBoard> {
 public:
  TileView(Session& owner, const std::string& name) : BoardPuzzle(owner, name) {
    saves_start_board = true;
  }

 private:
  Obj Tile(int tile) const { return Own("spr", std::to_string(tile + 1)); }
  Obj Light(int tile) const { return scene[Tile(tile).name() + "_light"]; }
  Obj Shade(int tile) const { return scene[Tile(tile).name() + "_shade"]; }
  // The gold setting of a tile that lies in its own slot.
  Obj Home(int tile) const { return scene[Tile(tile).name() + "_home"]; }
  bool AtHome(int tile) const { return board.slots[tile] == tile; }

  void Build() override {
    for (int tile = 0; tile < kTiles; ++tile) {
      Control(
          Tile(tile), [this, tile] { Press(tile); },
          [this, tile](bool over) { Hover(tile, over); });
    }
  }

  void ShowBoard() override {
    for (int tile = 0; tile < kTiles; ++tile) {
      Tile(tile).SetPos(CentreOf(board.slots[tile])).SetAng(AngleOf(board.slots[tile]));
      Home(tile).SetAlp(AtHome(tile) ? 1 : 0);
      Shade(tile).StopAnimations().SetAlp(0);
    }
  }

  void Highlight(int tile, bool on) {
    Light(tile).FadeTo(on ? 1 : 0, kHighlightTime, Ease::kSmooth);
  }

  void Hover(int tile, bool over) {
    if (selected_ != tile) Highlight(tile, over);
  }

  void Select(std::optional<int> tile) {
    if (selected_) Highlight(*selected_, false);
    selected_ = tile;
    if (selected_) Highlight(*selected_, true);
  }

  void Press(int tile) {
    if (selected_ && TileBoard::ShareEdge(board.slots[*selected_], board.slots[tile])) {
      return Swap(*selected_, tile);
    }
    Sfx("aud_clk_chip");
    Select(selected_ == tile ? std::nullopt : std::optional(tile));
  }

  void Swap(int first, int second) {
    Sfx("aud_chip_change");
    Select(std::nullopt);
    board.slots.Swap(first, second);
    // The first one chosen passes over the other, and casts its shade on it.
    Fly(first, 2);
    Fly(second, 1);
    CommitAfter(kMoveTime);
  }

  // To its slot on the board, over the tiles that lie still: the higher `height`, the nearer.
  void Fly(int tile, double height = 1) {
    const Obj piece = Tile(tile);
    const int slot = board.slots[tile];
    Home(tile).FadeTo(AtHome(tile) ? 1 : 0, kMoveTime, Ease::kSmooth);
    CastShade(tile, piece.pos(), CentreOf(slot), height);
    if ((CentreOf(slot) - piece.pos()).Length() >= 1) {
      piece.Animate(Channel::kScale, {{kMoveTime / 2, Ease::kDecelerate, kLiftScale},
                                      {kMoveTime, Ease::kAccelerate, 1}});
    }
    piece.SetZ(height)
        .MoveTo(CentreOf(slot), kMoveTime, Ease::kSmooth)
        .TurnTo(AngleOf(slot), kMoveTime, Ease::kSmooth, [piece] { piece.SetZ(0); });
  }

  // The shade keeps under the tile's path and turn, falling further from it the higher it lifts,
  // most at the middle of the way, and lies under it again as it lands.
  void CastShade(int tile, Vec from, Vec to, double height) {
    const Obj shade = Shade(tile);
    shade.StopAnimations().SetAlp(0);
    if ((to - from).Length() < 1) return;
    Keys path;
    for (int step = 0; step <= kShadeSteps; ++step) {
      const double part = static_cast<double>(step) / kShadeSteps;
      const Vec along = from + (to - from) * Eased(Ease::kSmooth, part);
      path.push_back({part * kMoveTime, Ease::kLinear, along + kLift * std::sin(kPi * part)});
    }
    shade.SetZ(height - 0.5).SetPos(from).SetAng(Tile(tile).ang()).SetAlp(kShadeAlpha);
    shade.TurnTo(AngleOf(board.slots[tile]), kMoveTime, Ease::kSmooth)
        .Animate(Channel::kPos, path, [shade] { shade.SetAlp(0); });
  }

  void Rearrange(const TileBoard& layout, bool keep_choice = false) {
    if (!keep_choice) Select(std::nullopt);
    board = layout;
    for (int tile = 0; tile < kTiles; ++tile) Fly(tile);
  }

  // From left to right across the whole picture.
  void RunWave(double seconds) {
    const std::vector<Keys> pulses =
        Liquid({.time = seconds, .count = TileBoard::kColumns, .to = kWaveAlpha, .overlap = 0.9});
    for (int tile = 0; tile < kTiles; ++tile) {
      Light(tile).Animate(Channel::kAlp, pulses[TileBoard::CellOf(tile).column]);
    }
  }

  void Reset() override {
    Sfx("aud_reset_mg_hunterpuzzle");
    Rearrange(StartBoard(), reset_keeps_choice_);
    Save();
    RunWave(kResetWaveTime);
    Hold(kResetWaveTime);
  }

  void Skip() override {
    Rearrange({TileBoard::Slots::InOrder()});
    CommitAfter(kMoveTime);
  }

  void Celebrate() override {
    Sfx("aud_win_hunterpuzzle");
    RunWave(kWinWaveTime);
    Own("spr", "whole").FadeTo(1, kAdmireTime, Ease::kAccelerate);
    Own("fx", "win").Enable();
    Hold(kAdmireTime, [this] { Win(); });
  }

  std::optional<int> selected_;
  // The chosen tile stays chosen through a reset, though the wave puts out its light.
  const bool reset_keeps_choice_ = replayed();
};

}  // namespace

class HunterPuzzle : public MiniGame {
 public:
  HunterPuzzle(Session& owner, const std::string& name) : MiniGame(owner, name, "estate") {}

 private:
  StoryEvent& Describe() override { return Game<TileView>().Runs(Steps().Wait(kFarewellTime)); }

  void DescribeOutcome(StoryEvent& win) override { win.Unlocks(Gate("grm_estate_hunterhome")); }
};

template struct Made<HunterPuzzle>;

}  // namespace ashenveil
