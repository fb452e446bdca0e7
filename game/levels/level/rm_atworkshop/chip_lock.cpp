#include "game/levels/level/rm_atworkshop/chip_lock.h"

#include <cmath>

#include "game/levels/level/rm_atworkshop/chip_board.h"
#include "game/rules/port.h"

namespace ashenveil {
namespace {

constexpr std::array<double, ChipBoard::kColumns> kColumnX = {-148, -75, -1, 72, 146};
constexpr std::array<double, ChipBoard::kRows> kRowY = {-83, -9, 58};
constexpr Color kRefused{1, 0, 0};
constexpr double kFade = 0.25;
constexpr double kSlide = 0.3;  // a chip down its groove, and the latches it turns
constexpr int kTurns = 4;

class ChipLock : public BoardPuzzle<ChipBoard> {
 public:
  explicit ChipLock(Session& owner) : BoardPuzzle(owner, "workshopenter") {}

 private:
  void Build() override {
    for (int cell = 0; cell < ChipBoard::kCells; ++cell) {
      scene.Copy(Own("obj", "dot").name(), Dot("obj", cell).name(), Own("obj", "dots").name())
          .SetPos(Place(cell));
    }
    int number = 0;
    for (int cell = 0; cell < ChipBoard::kCells; ++cell) {
      if (board.HasChip(cell))
        scene.Copy(Prefab(cell).name(), Own("spr", "element", ++number).name());
    }
  }

  void Start() override { session.port.SetDragMode(false); }
  void Leave() override { session.port.SetDragMode(true); }

  // The chips are interchangeable, and are dealt out in reading order.
  void ShowBoard() override {
    int number = 0;
    for (int cell = 0; cell < ChipBoard::kCells; ++cell) {
      if (!board.HasChip(cell)) continue;
      const Obj chip = Own("spr", "element", ++number);
      chip.SetRes(Prefab(cell).props().res).AttachTo(Dot("obj", cell).name());
      Control(chip, [this, cell] { PressChip(cell); });
    }
    for (int arrow = 0; arrow < ChipBoard::kArrows; ++arrow) {
      Own("spr", "arrow", arrow + 1).SetAng(board.arrows[arrow] * kPi / 2);
    }
  }

  void PressChip(int cell) {
    const bool again = selected_ == cell;
    ClearSelection();
    if (again) return;

    selected_ = cell;
    Own("spr", "chosen").AttachTo(Dot("obj", cell).name()).Show();
    for (const int to : board.FreeNeighbours(cell)) {
      // A free hollow it could reach shows a lit ring, never a chip that is not there.
      scene.Copy(Own("spr", "free").name(), Dot("spr", to).name(), Dot("obj", to).name())
          .Enable()
          .OnDown([this, cell, to] { PressMarker(cell, to); });
      // A chevron in the groove halfway between, pointing the way the chip can slide, where no
      // latch stops it.
      if (ChipBoard trial = board; !trial.Move(cell, to)) continue;
      const Vec way = Place(to) - Place(cell);
      scene.Copy(Own("spr", "step").name(), Step(to).name(), Dot("obj", cell).name())
          .Enable()
          .SetPos(way * 0.5)
          .SetAng(std::atan2(-way.y, way.x))
          .OnDown([this, cell, to] { PressMarker(cell, to); });
    }
  }

  void PressMarker(int from, int to) {
    const ChipBoard before = board;
    if (!board.Move(from, to)) {
      Dot("spr", to).SetColor(kRefused);
      return;
    }
    Sfx("aud_slide_metal_tin");
    ClearSelection();
    ShowBoard();
    SlideIn(before, from);
    Commit();
  }

  // The chip glides down the groove from the hollow it left, and each latch that it drags or
  // pushes swings its quarter turn round the pivot as it goes.
  void SlideIn(const ChipBoard& before, int from) {
    for (int cell = 0; cell < ChipBoard::kCells; ++cell) {
      if (board.field[cell] == before.field[cell] || !board.HasChip(cell)) continue;
      ChipOn(cell).SetPos(Place(from) - Place(cell)).MoveTo({0, 0}, kSlide, Ease::kDecelerate);
    }
    for (int arrow = 0; arrow < ChipBoard::kArrows; ++arrow) {
      const int turn = (board.arrows[arrow] - before.arrows[arrow] + kTurns) % kTurns;
      if (turn == 0) continue;
      const Obj latch = Own("spr", "arrow", arrow + 1);
      const double start = before.arrows[arrow] * kPi / 2;
      const double rest = board.arrows[arrow] * kPi / 2;
      latch.SetAng(start).TurnTo(start + (turn == 1 ? kPi / 2 : -kPi / 2), kSlide,
                                 Ease::kDecelerate, [latch, rest] { latch.SetAng(rest); });
    }
  }

  void ClearSelection() {
    selected_.reset();
    Own("spr", "chosen").Hide();
    for (int cell = 0; cell < ChipBoard::kCells; ++cell) {
      scene.Maybe(Dot("spr", cell).name()).Delete();
      scene.Maybe(Step(cell).name()).Delete();
    }
  }

  void Reset() override {
    StartOver();
    FadeToBoard();
  }

  void Skip() override {
    board.PutGoldOnGoal();
    FadeToBoard();
  }

  void FadeToBoard() {
    ClearSelection();
    const std::string field = Own("obj", "field").name();
    Hold(Steps().Fade(field, 0, kFade).Do([this] { ShowBoard(); }).Fade(field, 1, kFade),
         [this] { Commit(); });
  }

  // "obj" is the cell's point, "spr" the marker of a move to it.
  Obj Dot(const std::string& prefix, int cell) const {
    return Own(prefix, "dot_" + std::to_string(cell % ChipBoard::kColumns + 1),
               cell / ChipBoard::kColumns + 1);
  }

  // The chips are dealt out in reading order, so the one on a cell is numbered by the chips up to
  // it.
  Obj ChipOn(int cell) const {
    int number = 0;
    for (int other = 0; other <= cell; ++other) number += board.HasChip(other) ? 1 : 0;
    return Own("spr", "element", number);
  }

  Obj Step(int cell) const { return Own("spr", "step_" + std::to_string(cell + 1)); }

  static Vec Place(int cell) {
    return {kColumnX[cell % ChipBoard::kColumns], kRowY[cell / ChipBoard::kColumns]};
  }

  Obj Prefab(int cell) const {
    return Own("spr", "element_prefab", static_cast<int>(board.field[cell]));
  }

  std::optional<int> selected_;
};

}  // namespace

std::unique_ptr<Puzzle> MakeChipLock(Session& session) {
  return std::make_unique<ChipLock>(session);
}

}  // namespace ashenveil
