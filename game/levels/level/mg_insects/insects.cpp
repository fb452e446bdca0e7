// The insect case of the small hall: five jewelled insects slide home to their settings.

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/level/mg_insects/insects_board.h"
#include "game/rules/animations.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

constexpr int kInsects = InsectsBoard::kInsects;
constexpr int kScarab = 2;  // it holds the prize
constexpr double kCellStep = 63;
constexpr double kMoveTime = 0.5;
constexpr double kTurnTime = 0.12;
constexpr double kScarabFadeTime = 0.2;
constexpr double kLightAlpha = 0.7;
constexpr char kPictures[] = "assets/levels/level/mg_insects/";

// Columns run along x and rows along y, so cell {5, 4} has its centre at x 252, y 315.
Vec CentreOf(GridCell cell) { return Vec{cell.column, cell.row} * kCellStep; }
double AngleOf(Compass direction) { return static_cast<int>(direction) * kPi / 2; }

// Selecting an insect puts an arrow in every free cell beside it, and an arrow slides it: the
// board moves first, then the piece travels to the cell the board now gives. Insects are numbered
// from 1, as on the board.
class InsectsView : public BoardPuzzle<InsectsBoard> {
 public:
  InsectsView(Session& owner, const std::string& name) : BoardPuzzle(owner, name) {
    saves_start_board = true;
  }

  void Leave() override {
    if (won()) Save();
  }

 private:
  Obj Bug(int insect) const { return Own("spr", "bug_seted", insect); }
  Obj Light(int insect) const { return Own("spr", "bug_light", insect); }
  Obj Highlight(int insect) const {
    return Own("spr", "bug_seted_additive" + std::to_string(insect));
  }
  Obj Arrows() const { return Own("obj", "arrow_visible_light"); }

  void Build() override {
    for (int insect = 1; insect <= kInsects; ++insect) {
      Control(
          Bug(insect), [this, insect] { Select(insect); }, Own("spr", "bug_hover", insect).name());
    }
  }

  void ShowBoard() override {
    for (int insect = 1; insect <= kInsects; ++insect) {
      Bug(insect).SetPos(CentreOf(board.CellOf(insect))).SetAng(0);
      ShowLight(insect);
    }
  }

  // Green on its own mark, red on another's, and its socket over the case lit while it is home.
  // Gives the picture's name, or "" where it is dark.
  std::string ShowLight(int insect) {
    // MarkAt does not know who stands there, so the test against kMarked keeps the last insect,
    // which has no mark, dark even on the mark of another.
    const std::optional<int> mark = InsectsBoard::MarkAt(board.CellOf(insect));
    const bool lit = mark && insect <= InsectsBoard::kMarked;
    ShowHome(insect, lit && mark == insect);
    // The light copies the piece's present position, so the piece must be in its cell before this
    // is called, as it is in ShowBoard and when Travel ends.
    Light(insect).SetAlp(lit ? kLightAlpha : 0).SetPos(Bug(insect).pos());
    if (!lit) return "";
    const std::string light = mark == insect ? "green_light" : "red_light";
    Light(insect).SetRes(kPictures + light);
    return light;
  }

  void ShowHome(int insect, bool home) {
    if (insect <= InsectsBoard::kMarked) Own("spr", "home", insect).SetAlp(home ? 1 : 0);
  }

  void Select(int insect) {
    Sfx("aud_clk_chip");
    // The old arrows must go before new ones are made: they are named by cell, and two insects can
    // border on the same free cell.
    Deselect();
    Highlight(insect).Show();
    for (const Compass direction : kCompassPoints) {
      // Only the neighbouring cell is tested, since one free cell is enough for a slide, however
      // far it then goes.
      const GridCell cell = board.CellOf(insect) + StepOf(direction);
      if (board.IsFree(cell)) ShowArrow(insect, direction, cell);
    }
  }

  void ShowArrow(int insect, Compass direction, GridCell cell) {
    const std::string arrow_name =
        Own("spr", "arrow_show" + std::to_string(cell.row + 1), cell.column + 1).name();
    const Obj arrow = scene.Copy(Own("spr", "arrow").name(), arrow_name, Arrows().name());
    const Obj glow =
        scene.Copy(Own("spr", "arrow_light").name(), arrow_name + "_light", arrow_name);
    arrow.Show().SetPos(CentreOf(cell)).SetAng(AngleOf(direction));
    arrow.SetScale(0.5).ScaleTo(1, kTurnTime, Ease::kDecelerate);
    Control(
        arrow, [this, insect, direction] { Slide(insect, direction); }, glow.name());
  }

  void Deselect() {
    for (const std::string& arrow : Arrows().children()) scene[arrow].Delete();
    for (int insect = 1; insect <= kInsects; ++insect) Highlight(insect).Hide();
  }

  void Slide(int insect, Compass direction) {
    Sfx("aud_slide_bug");
    Deselect();
    board.Slide(insect, direction);
    // Travel reads the destination from the board, so the board has to change first. The heading
    // is measured from up, so a slide upwards leaves the piece at angle 0, as ShowBoard sets it.
    Travel(insect, AngleOf(direction) - AngleOf(Compass::kUp));
    CommitAfter(kMoveTime);
  }

  // To its cell on the board.
  void Travel(int insect, double heading) {
    // Runs on landing, since the light and its sound depend on the cell reached; a piece that
    // lands off the marks stays dark and silent.
    const auto arrive = [this, insect] {
      if (const std::string light = ShowLight(insect); !light.empty()) Sfx("aud_" + light);
    };
    // The old cell's light and socket go out at once, so that nothing shows as home while the
    // piece is under way.
    Light(insect).SetAlp(0);
    ShowHome(insect, false);
    Bug(insect)
        .TurnTo(heading, kTurnTime)
        .MoveTo(CentreOf(board.CellOf(insect)), kMoveTime, Ease::kSmooth, arrive);
  }

  void Reset() override {
    Deselect();
    for (int insect = 1; insect <= kInsects; ++insect) {
      Bug(insect).FadeTo(0, kMoveTime);
      Light(insect).FadeTo(0, kMoveTime);
    }
    // The board is put back halfway, once the pieces have faded out, so their jump to the start
    // cells is not seen. The hold covers both fades, 0.5 + 0.5 = 1 second.
    const auto start_again = [this] {
      StartOver();
      ShowBoard();
      for (int insect = 1; insect <= kInsects; ++insect) Bug(insect).FadeTo(1, kMoveTime);
    };
    Hold(Steps().Wait(kMoveTime).Do(start_again).Wait(kMoveTime));
  }

  void Skip() override {
    Deselect();
    board = InsectsBoard::SolvedLayout();
    // The pieces go straight to their solved cells, whatever lies between, as the board is
    // replaced and not slid.
    for (int insect = 1; insect <= kInsects; ++insect) Travel(insect, 0);
    CommitAfter(kMoveTime);
  }
};

}  // namespace

class Insects : public MiniGame {
 public:
  Insects(Session& owner, const std::string& name) : MiniGame(owner, name, "smallhall") {}

 private:
  StoryEvent& Describe() override {
    const std::string opening = Named("anm", "anm");
    return Game<InsectsView>()
        .Sound("aud_win_insects")
        .Runs(Steps()
                  .Await([this](Callback next) { DropInsects(std::move(next)); })
                  .Do([this] { WakeScarab(); })
                  .Play(opening, "vic"))
        .Leaves(Disable(Named("obj", "root")), EndPose(opening, "vic_end"));
  }

  void DescribeOutcome(StoryEvent& win) override {
    win.Unlocks(Enable(Named("spr", "stainedglasspiece3")))
        .Then(RunEvent("get_stainedglasspiece3"));
    Get("stainedglasspiece3");
  }

  Obj Piece(const std::string& subject, int insect) const {
    return scene[Named("spr", subject + "_" + std::to_string(insect))];
  }

  void DropInsects(Callback next) {
    // Must equal the number of drops started below, five of six since the scarab stays; with a
    // higher count the win would never go on.
    const Callback landed = AfterAll(kInsects - 1, std::move(next));
    for (int insect = 1; insect <= kInsects; ++insect) {
      if (insect == kScarab) continue;
      const std::string bug = Piece("bug_seted", insect).name();
      // Moved into its piece before the drop, so that the two fall together.
      Piece("bug_light", insect).MoveInto(bug);
      session.anim.ObjDrop(bug, {.func_end = landed});
    }
  }

  // The clip's scarab takes over from the piece.
  void WakeScarab() {
    scene[Named("fx", "fx_stainedglasspiece")].Enable().StartParticles();
    Piece("bug_seted", kScarab).FadeTo(0, kScarabFadeTime);
    Piece("bug_light", kScarab).FadeTo(0, kScarabFadeTime);
  }
};

template struct Made<Insects>;

}  // namespace ashenveil
