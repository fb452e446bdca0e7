#include "game/levels/level/rm_atworkshop/chip_lock.h"

#include <cmath>

#include "game/levels/level/rm_atworkshop/chip_board.h"
#include "game/rules/port.h"

namespace ashenveil {
namespace {

constexpr std::array<double, ChipBoard::kColumns> kColumnX = {-148, -75, -1, 72, 146};
constexpr std::array<double, ChipBoard::kRows> kRowY = {-83, -9, 58};
constexpr double kMarkerAlpha = 0.5;
constexpr Color kRefused{1, 0, 0};
constexpr double kFade = 0.25;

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
      scene.Copy(Prefab(cell).name(), Dot("spr", to).name(), Dot("obj", to).name())
          .Enable()
          .SetAlp(kMarkerAlpha)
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
    if (!board.Move(from, to)) {
      Dot("spr", to).SetColor(kRefused);
      return;
    }
    Sfx("aud_slide_metal_tin");
    ClearSelection();
    ShowBoard();
    Commit();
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
