// The picture lock on the mill door: turn the path tiles, and walk the four lock parts home.

#include <array>
#include <cmath>

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/levelext/mg_puzzleext/lock_board.h"
#include "game/rules/progress.h"

namespace ashenveil {
namespace {

constexpr double fly_time = 0.3;
constexpr double kSettleTime = 0.4;
constexpr double kWinPause = 0.5;
constexpr double kTurningLayer = 0.1;
constexpr char kDoorOpens[] = "clk_openinmillext";

// Where each cell lies on the board's root. The fourth column stands a unit further off.
constexpr std::array<double, LockBoard::kColumns> kColumnX{199, 324, 449, 575, 700, 825};
constexpr std::array<double, LockBoard::kRows> kRowY{139, 264, 389, 514};

Vec CentreOf(GridCell cell) { return {kColumnX[cell.column], kRowY[cell.row]}; }
double AngleOf(int rotation) { return rotation * kPi / 2; }

const char* ArrowName(Compass side) {
  switch (side) {
    case Compass::kDown: return "down";
    case Compass::kRight: return "right";
    case Compass::kUp: return "up";
    case Compass::kLeft: return "left";
  }
  return "";
}

// In the order in which the arrows are offered.
constexpr std::array kSides{Compass::kDown, Compass::kRight, Compass::kUp, Compass::kLeft};

class LockView : public BoardPuzzle<LockBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;

 protected:
  // Once the door has been won, its screen shows the lock as it was opened.
  void Restore(const Value& saved) override {
    BoardPuzzle::Restore(saved);
    if (!session.progress.IsEventDone("win_" + name())) return;
    board.PlacePartsHome();
    ShowBoard();
  }

 private:
  Obj Tile(GridCell cell) const {
    return Own("spr",
               "cell" + std::to_string(cell.column + 1) + "_" + std::to_string(cell.row + 1));
  }
  Obj Part(int part) const { return Own("spr", "lock" + std::to_string(part)); }
  Obj Arrow(Compass side) const { return Own("spr", ArrowName(side)); }
  Obj Home(int part) const { return Own("spr", "home" + std::to_string(part)); }
  Obj Pick() const { return Own("spr", "pick"); }

  void Build() override {
    for (const GridCell cell : CellGrid<LockBoard::kRows, LockBoard::kColumns>::Cells()) {
      if (!LockBoard::IsFixed(cell)) Control(Tile(cell), [this, cell] { event_mdown(cell); });
    }
    for (int part = 1; part <= LockBoard::kParts; ++part) {
      Control(Part(part), [this, part] { lock_mdown(part); });
    }
    for (const Compass side : kSides) Control(Arrow(side), [this, side] { arrow_mdown(side); });
    hide_arrows();
  }

  void ShowBoard() override {
    for (const GridCell cell : CellGrid<LockBoard::kRows, LockBoard::kColumns>::Cells()) {
      Tile(cell).SetPos(CentreOf(cell)).SetAng(AngleOf(board.RotationAt(cell))).SetScale(1);
    }
    for (int part = 1; part <= LockBoard::kParts; ++part) {
      Part(part).SetPos(CentreOf(board.CellOf(part)));
    }
    ShowHomes();
  }

  // Each socket shows whether its own boss has reached it.
  void ShowHomes() {
    for (int part = 1; part <= LockBoard::kParts; ++part) {
      Home(part).SetVisible(board.CellOf(part) == LockBoard::TargetOf(part));
    }
  }

  void Leave() override {
    selected_ = 0;
    hide_arrows();
  }

  void event_mdown(GridCell cell) {
    board.Turn(cell);
    const Obj tile = Tile(cell);
    tile.SetZ(kTurningLayer);
    Sfx("aud_chip_change");
    const double to = tile.ang() - kPi / 2;
    Hold(Steps().Await([tile, to](Callback next) {
      tile.TurnTo(to, fly_time, Ease::kSmooth, std::move(next));
    }),
         [this, cell] {
           Tile(cell).SetZ(0).SetAng(AngleOf(board.RotationAt(cell)));
           Save();
           hide_arrows();
           selected_ = 0;
         });
  }

  void lock_mdown(int part) {
    selected_ = selected_ == part ? 0 : part;
    show_arrows();
    Sfx("aud_clk_chip");
  }

  void hide_arrows() {
    for (const Compass side : kSides) Arrow(side).Hide().SetInput(false);
    Pick().Hide();
  }

  void show_arrows() {
    hide_arrows();
    if (selected_ == 0) return;
    const GridCell from = board.CellOf(selected_);
    Pick().Show().SetPos(CentreOf(from));
    for (const Compass side : kSides) {
      if (board.CanStep(selected_, side)) {
        Arrow(side).Show().SetInput(true).SetPos(CentreOf(from + StepOf(side)));
      }
    }
  }

  void arrow_mdown(Compass side) {
    hide_arrows();
    if (selected_ == 0) return;
    const int part = selected_;
    Sfx("aud_chip_slide");
    board.Step(part, side);
    const Obj piece = Part(part);
    const Vec to = CentreOf(board.CellOf(part));
    Hold(Steps().Await([piece, to](Callback next) {
      piece.MoveTo(to, fly_time, Ease::kSmooth, std::move(next));
    }),
         [this] {
           ShowHomes();
           if (win_check()) return Celebrate();
           show_arrows();
           Save();
         });
  }

  // Every tile the short way round to its rotation, and every part to its cell.
  void Glide() {
    for (const GridCell cell : CellGrid<LockBoard::kRows, LockBoard::kColumns>::Cells()) {
      const Obj tile = Tile(cell);
      const int target = board.RotationAt(cell);
      const double quarters = tile.ang() / (kPi / 2);
      const int q = static_cast<int>(std::lround(quarters));
      const int gap = q - target;
      double end = target;
      if (gap == 3 || gap == -1) end = q + 1;
      if (gap == 1 || gap == -3) end = q - 1;
      if (gap == 2 || gap == -2) end = q + 2;
      if (gap == 4 || gap == -4) end = q;
      tile.Animate(Channel::kScale, {{0.2, Ease::kSmooth, 0.95}, {kSettleTime, Ease::kSmooth, 1}});
      tile.TurnTo(end * kPi / 2, kSettleTime, Ease::kSmooth,
                  [tile, target] { tile.SetAng(AngleOf(target)); });
    }
    for (int part = 1; part <= LockBoard::kParts; ++part) {
      Part(part).MoveTo(CentreOf(board.CellOf(part)), kSettleTime, Ease::kSmooth);
    }
  }

  void Reset() override {
    hide_arrows();
    selected_ = 0;
    StartOver();
    Glide();
    ShowHomes();
    Hold(kSettleTime);
  }

  // The player's tiles stay as they are; the parts glide home, and the lock is up meanwhile.
  void Skip() override {
    hide_arrows();
    selected_ = 0;
    board.PlacePartsHome();
    Glide();
    Hold(kSettleTime, [this] {
      ShowHomes();
      Win();
    });
  }

  bool win_check() const { return board.Solved(); }

  int selected_ = 0;
};

}  // namespace

class PuzzleExt : public MiniGame {
 public:
  PuzzleExt(Session& owner, const std::string& name) : MiniGame(owner, name, "watermillext") {
    ambience = "aud_watermillext_env";
  }

 private:
  StoryEvent& Describe() override {
    // The bolts draw back as the last boss comes home, so the solved lock reads apart.
    return Game<LockView>()
        .Sound("aud_win_watermilldoor")
        .Plays(Named("anm", "bolts"), "draw")
        .Runs(Steps().Wait(kWinPause))
        .Leaves(InputOff(Named("obj", "root")), EndPose(Named("anm", "bolts"), "draw"));
  }

  // The door swings open on this screen, and only then does the way into the mill open.
  void DescribeOutcome(StoryEvent& /*win*/) override {
    follow_up = kDoorOpens;
    Click(kDoorOpens)
        .ByCodeOnly()
        .Plays(Named("anm", "win"), "final")
        .Sound("aud_clk_openinmillext_watermillext")
        .Leaves(EndPose(Named("anm", "win"), "final"))
        .Unlocks(Gate("grm_watermillext_inmillext"));
  }
};

template struct Made<PuzzleExt>;

}  // namespace ashenveil
