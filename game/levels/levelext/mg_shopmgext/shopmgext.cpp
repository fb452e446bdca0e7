// The shop's puzzle box in the village: four brass knobs turn blocks of four numbered squares,
// and the squares must read 1 to 9 before the box gives up its can.

#include <string>
#include <vector>

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/levelext/mg_shopmgext/square_board.h"
#include "game/rules/animations.h"
#include "game/rules/motion.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"

namespace ashenveil {
namespace {

// The position of the top left square. The columns then lie at x = -161, -17 and 127, and the rows
// at the same values of y.
constexpr Vec kFieldStart{-161, -161};
constexpr double kCellSize = 144;
constexpr double kMove = 0.5;
constexpr double kLightFade = 0.2;
constexpr double kSparkle = 2;
constexpr double kWaveDelay = 0.5;
// Counted from the start of the celebration, not from the swell, so Celebrate subtracts the wait
// already spent.
constexpr double kFinalDelay = 1.5;

Vec CellPos(GridCell cell) {
  return {kFieldStart.x + cell.column * kCellSize, kFieldStart.y + cell.row * kCellSize};
}

class SquareView : public BoardPuzzle<SquareBoard> {
 public:
  SquareView(Session& owner, const std::string& name) : BoardPuzzle(owner, name) {
    saves_won_board = true;
  }

 private:
  void Build() override {
    // Row and column are read as single digits from the end of the name: one ending in _2_1 gives
    // the block {1, 0}. Dropping the first three letters turns obj into spr for the light's name.
    for (const std::string& button : Own("obj", "mmg_buttons").children()) {
      // obj_<game>_button_<row>_<column>, counted from 1
      const GridCell block{button[button.size() - 3] - '1', button[button.size() - 1] - '1'};
      const Obj light = scene["spr" + button.substr(3) + "_light"];
      light.SetAlp(0);
      Control(
          scene[button], [this, button, block] { Turn(button, block); },
          [light](bool over) { light.SetAlp(over ? 1 : 0); });
    }
  }

  void ShowBoard() override {
    PlaceSquares();
    ShowLights(/*animated=*/false);
  }

  // The board turns first, because Glide works out each square's destination from the new state.
  // The knob's own animation is over at 0.25 seconds, halfway through the squares' move.
  void Turn(const std::string& button, GridCell block) {
    board.Turn(block);
    Glide();
    const Obj pressed = scene[button];
    pressed.Animate(Channel::kScale, {{0.0625, Ease::kDecelerate, 0.9},
                                      {0.1875, Ease::kDecelerate, 0.9},
                                      {0.25, Ease::kDecelerate, 1}});
    AnimateBrightness(
        pressed,
        {{0.0625, Ease::kLinear, 0.7}, {0.1875, Ease::kLinear, 0.7}, {0.25, Ease::kLinear, 1}});
    Hold(kMove, [this] { Settle(); });
  }

  // Every square to its cell, in front while it moves.
  void Glide() {
    session.sounds.SoundSfxTick("aud_chip_replace");
    for (const GridCell cell : SquareBoard::Grid::Cells()) {
      const Obj square = Square(board.squares[cell]);
      // A turn moves four squares, and the other five are passed over here. The test is for exact
      // equality, which holds because PlaceSquares sets resting squares to the same CellPos.
      if (square.pos() == CellPos(cell)) continue;
      square.SetZ(1).MoveTo(CellPos(cell), kMove, Ease::kSmooth, [square] { square.SetZ(0); });
    }
  }

  // Runs after a turn, a reset and a skip alike. The squares are set exactly on their cells and
  // the lights brought up to date before the board is committed.
  void Settle() {
    PlaceSquares();
    ShowLights(/*animated=*/true);
    Commit();
  }

  void PlaceSquares() {
    for (const GridCell cell : SquareBoard::Grid::Cells()) {
      Square(board.squares[cell]).SetPos(CellPos(cell)).SetZ(0);
    }
  }

  void ShowLights(bool animated) {
    const std::vector<std::string> lights = Own("obj", "mmg_wins").children();
    // Lights pair with lines by position, so the children of mmg_wins must come in LineHome's
    // order: row 1, column 1, row 2 and so on. The loop stops at the shorter of the two.
    for (int line = 0; line < SquareBoard::kLines && line < std::ssize(lights); ++line) {
      const Obj light = scene[lights[line]];
      const double alp = board.LineHome(line) ? 1 : 0;
      if (!animated) {
        light.SetAlp(alp);
        continue;
      }
      // The light's present alpha serves as the record of whether its line was home before, so a
      // line that stays home makes no new sound or sparkle. The fade takes 0.2 seconds, less than
      // a move, and has time to finish before the next turn settles.
      if (alp == 1 && light.alp() < 1) Shine(lights[line]);
      if (alp == 0 && light.alp() > 0) session.sounds.SoundSfxTick("aud_blow_out");
      light.FadeTo(alp, kLightFade);
    }
  }

  void Shine(const std::string& light) {
    session.sounds.SoundSfxTick("aud_shine_element");
    const Obj sparkle = scene["fx_" + light];
    sparkle.Show().RestartParticles();
    session.timers.StartTimer(kSparkle, [sparkle] { sparkle.StopEmitting(); });
  }

  // The board swells in a wave from the top left corner, and the box opens.
  void Celebrate() override {
    Hold(Steps()
             .Wait(kWaveDelay)
             .Do([this] { Swell(); })
             .Wait(kFinalDelay - kWaveDelay)
             .Do(ashenveil::Sfx("aud_win_shopmg"))
             .Play(Own("anm", "anm").name(), "final"),
         [this] { Win(); });
  }

  void Swell() {
    // Five sets of keys, one for each diagonal of a 3 by 3 board, as row + column runs from 0 to
    // 4. Squares on one diagonal, such as {0, 2}, {1, 1} and {2, 0}, swell together. A larger
    // board would need a higher count, here and for the heights.
    const std::vector<Keys> widths =
        Liquid({.time = 1, .count = 5, .from = 1, .to = 1.1, .overlap = 0.8});
    const std::vector<Keys> heights =
        Liquid({.time = 1, .count = 5, .from = 1, .to = 1.05, .overlap = 0.7});
    for (const GridCell cell : SquareBoard::Grid::Cells()) {
      const int diagonal = cell.row + cell.column;
      const Obj square = Square(board.squares[cell]);
      square.Animate(Channel::kScaleX, widths[diagonal]);
      square.Animate(Channel::kScaleY, heights[diagonal]);
    }
  }

  // StartOver has to come before Glide, which moves the squares from where they are drawn to where
  // the board now has them.
  void Reset() override {
    StartOver();
    Glide();
    Hold(kMove, [this] { Settle(); });
  }

  // Win is not called here: the goal board goes through Settle like a turn, and all six lights
  // come on.
  void Skip() override {
    board.squares = SquareBoard::kGoal;
    Glide();
    Hold(kMove, [this] { Settle(); });
  }

  // Sprites are named by the number they carry, not by their cell, so a square keeps its sprite
  // wherever it moves.
  Obj Square(int number) const { return Own("spr", "square", number); }
};

}  // namespace

class ShopMgExt : public MiniGame {
 public:
  ShopMgExt(Session& owner, const std::string& name) : MiniGame(owner, name, "villageext") {
    ambience = "aud_villageext_env";
  }

 private:
  StoryEvent& Describe() override {
    return Game<SquareView>()
        .Silent()
        .Runs(Steps().Wait(kWaveDelay))
        .Leaves(InputOff(Named("obj", "mmg_rot")), EndPose(Named("anm", "anm"), "final"));
  }

  // The can waits in the open box until it is taken.
  void DescribeOutcome(StoryEvent& win) override {
    // Winning only uncovers the can and opens its pickup; taking it is an event of its own, which
    // begins by setting the box to the first frame of final2.
    win.Leaves(Show(Named("gfx", "canext"))).Unlocks(HiddenPickup(Named("spr", "canext")));
    Get("canext").Begins(FirstFrame(Named("anm", "anm"), "final2"));
  }
};

template struct Made<ShopMgExt>;

}  // namespace ashenveil
