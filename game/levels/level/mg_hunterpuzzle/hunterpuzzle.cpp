// The lodge door: a stag in twenty-five triangles, which change places with their neighbours.

#include <algorithm>
#include <array>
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
constexpr double kHighlightTime = 0.2;
constexpr double kWaveAlpha = 0.7;
constexpr double kResetWaveTime = 0.5;
constexpr double kWinWaveTime = 1.5;
constexpr double kAdmireTime = 2;  // from the last move until the buttons go
constexpr double kFarewellTime = 1;
// A tile's corners about its centre, pointing up, and the door's bed above and below the rows.
constexpr std::array<Vec, 3> kCorners = {{{0, -82}, {92, 82}, {-92, 82}}};
constexpr double kBedTop = kFirstSlot.y - 82;
constexpr double kBedBottom = kFirstSlot.y + 2 * kSlotStep.y + 82;
// A tile in flight is lifted off the door: it grows a little and its shadow falls away from it.
constexpr double kLift = 0.06;
constexpr Vec kShadowDrop{10, 16};
constexpr double kShadowAlpha = 0.6;
constexpr int kFlightSteps = 12;

Vec CentreOf(int slot) {
  const GridCell cell = TileBoard::CellOf(slot);
  return kFirstSlot + Vec{cell.column * kSlotStep.x, cell.row * kSlotStep.y};
}
double AngleOf(int slot) { return TileBoard::PointsUp(slot) ? 0 : kPi; }

// How far a tile at `centre`, turned by `ang` and grown by `scale`, reaches out of the bed above or
// below; the way to push it back in (down is positive).
double OutOfBed(Vec centre, double ang, double scale) {
  double top = centre.y;
  double bottom = centre.y;
  for (const Vec corner : kCorners) {
    const double y = centre.y + (corner.x * std::sin(ang) + corner.y * std::cos(ang)) * scale;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  if (top < kBedTop) return kBedTop - top;
  if (bottom > kBedBottom) return kBedBottom - bottom;
  return 0;
}

class TileView : public BoardPuzzle<TileBoard> {
 public:
  TileView(Session& owner, const std::string& name) : BoardPuzzle(owner, name) {
    saves_start_board = true;
  }

 private:
  Obj Tile(int tile) const { return Own("spr", std::to_string(tile + 1)); }
  Obj Shadow(int tile) const { return Own("spr", "shadow" + std::to_string(tile + 1)); }
  Obj Light(int tile) const { return scene[Tile(tile).name() + "_light"]; }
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
      Shadow(tile).StopAnimations().SetAlp(0);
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
    Fly(first);
    Fly(second);
    CommitAfter(kMoveTime);
  }

  // To its slot on the board, lifted over the tiles that lie still: it swings round as it goes,
  // kept inside the bed by bending its way towards the middle row, and casts its shadow on them.
  void Fly(int tile) {
    const Obj piece = Tile(tile);
    const Obj shadow = Shadow(tile);
    const int slot = board.slots[tile];
    Home(tile).FadeTo(AtHome(tile) ? 1 : 0, kMoveTime, Ease::kSmooth);
    const Vec from = piece.pos();
    const Vec to = CentreOf(slot);
    const double turn_from = piece.ang();
    const double turn_to = AngleOf(slot);
    Keys way, turn, grow, shade_way, shade;
    for (int step = 1; step <= kFlightSteps; ++step) {
      const double part = static_cast<double>(step) / kFlightSteps;
      const double time = part * kMoveTime;
      const double done = Eased(Ease::kSmooth, part);
      // Down on the door again at the last step, exactly.
      const double lift = step == kFlightSteps ? 0 : std::sin(kPi * part);
      const double ang = turn_from + (turn_to - turn_from) * done;
      const double scale = 1 + kLift * lift;
      Vec centre = from + (to - from) * done;
      centre.y += OutOfBed(centre, ang, scale);
      way.push_back({time, Ease::kLinear, centre});
      turn.push_back({time, Ease::kLinear, Vec{ang, ang}});
      grow.push_back({time, Ease::kLinear, Vec{scale, scale}});
      shade_way.push_back({time, Ease::kLinear, centre + kShadowDrop * lift});
      shade.push_back({time, Ease::kLinear, Vec{kShadowAlpha * lift, kShadowAlpha * lift}});
    }
    shadow.SetZ(1).SetPos(from).SetAng(turn_from).SetScale(1).SetAlp(0);
    shadow.Animate(Channel::kPos, shade_way)
        .Animate(Channel::kAng, turn)
        .Animate(Channel::kScale, grow)
        .Animate(Channel::kAlp, shade);
    piece.SetZ(2)
        .Animate(Channel::kPos, way)
        .Animate(Channel::kScale, grow)
        .Animate(Channel::kAng, turn, [piece, shadow] {
          piece.SetZ(0);
          shadow.SetZ(0);
        });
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
