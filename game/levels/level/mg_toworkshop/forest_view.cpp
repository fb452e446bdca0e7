/*
 * Turns arrow presses into a plan, plays the plan as a walk through the fog and moves on from maze
 * to maze. Each press adds to the board's path; the sixth makes RunPlan compute the whole run
 * first and then play it stride by stride. The end leads to PassMaze, and from there to a win or
 * the next maze, or else to Reset, which clears the plan. player_pos_ follows the walk and is set
 * anew by ShowBoard, so ShowBoard must run before ShowFog, which lifts the fog around it.
 */
#include "game/levels/level/mg_toworkshop/forest_view.h"

#include "engine/messages.h"
#include "engine/preload.h"
#include "game/rules/animations.h"
#include "game/rules/motion.h"
#include "game/rules/sounds.h"

namespace ashenveil {
namespace {

constexpr int kLvlLast = ForestBoard::kLvlLast;
constexpr int kSlots = ForestBoard::kPathLenMax;
constexpr double kArrowTime = 0.25;
constexpr double kArrowGap = 0.07;
constexpr double kArrowSwell = 1.5;
constexpr double kFadeTime = 0.3;
constexpr double kFogTime = 0.8;
constexpr double kFogScale = 1.8;
constexpr double kFogMostTurn = 4;
constexpr double kWalkSpeed = 200;
constexpr double kStepsDelay = 0.25;
constexpr double kStepsFadeTime = 0.95;
constexpr double kWideShift = 145;
constexpr char kFootsteps[] = "aud_hat_walk";
constexpr char kStanding[] = "play_static";
constexpr char kWalking[] = "play";
constexpr char kPictures[] = "assets/levels/level/mg_toworkshop/";

// The outer hedge has four gaps. A maze uses two, and overlays close the others.
constexpr int kOverlays = 4;
// The walker leaves through first_exit, and the forest darkens on the way to second_exit; entry_x
// is where it comes in. overlays lists the two pictures to show, numbered from 1.
struct Scenery {
  double entry_x;
  Vec first_exit;
  Vec second_exit;
  std::array<int, 2> overlays;
};
constexpr std::array<Scenery, kLvlLast> kScenery{{
    {0, {1035, 555}, {1235, 430}, {1, 2}},
    {-200, {860, 130}, {980, 95}, {1, 3}},
    {0, {1035, 555}, {1235, 430}, {2, 4}},
}};

// Nearer rows are wider and larger.
Vec PlaceOf(GridCell cell) {
  // The start of maze 1, row 7, column 1, lies at (78.7, 550.5), and ScaleOf gives it 1.0.
  return {125 + (65 + 4.1 * cell.row) * cell.column - 20 * cell.row,
          85 + (49 + 2.5 * cell.row) * cell.row};
}
double ScaleOf(GridCell cell) { return 0.804 + 0.028 * cell.row; }

// The outermost ring of squares is the hedge itself: its banks are kept, fogged and lifted as the
// rest, but never drawn, so that no bank rolls out over the hedge onto the grass and the paths
// beyond.
constexpr int kFogRows = static_cast<int>(ForestBoard::Fog{}.rows.size());
constexpr int kFogColumns = static_cast<int>(ForestBoard::Fog{}.rows[0].size());
constexpr bool InsideHedge(GridCell cell) {
  return cell.row > 0 && cell.row < kFogRows - 1 && cell.column > 0 &&
         cell.column < kFogColumns - 1;
}

int NumberOf(Compass direction) { return static_cast<int>(direction) + 1; }
std::string ArrowPicture(const std::string& suffix) { return kPictures + ("arrow_play" + suffix); }

}  // namespace

void ForestView::Build() {
  PlaceController();
  relayout_ =
      engine.bus.Subscribe(Event_Application_Relayout, [this](const Value&) { PlaceController(); });
  for (const Compass direction : kCompassPoints) {
    const Obj arrow = Own("spr", "arrow", NumberOf(direction));
    const auto press = [this, direction] { PlaceArrow(direction); };
    if (arrows_light_up_) {
      Control(arrow, press, arrow.name() + "_light", 1, kFadeTime);
    } else {
      Control(arrow, press);
    }
  }
  for (const GridCell cell : ForestBoard::Fog::Cells()) {
    // Each cloud is a copy of one template with its own slight turn. Its place and alpha are left
    // to ShowFog.
    scene.Copy(Own("spr", "fog").name(), FogOf(cell).name(), Own("obj", "root").name())
        .SetVisible(InsideHedge(cell))
        .SetAng(engine.random.Real(-kFogMostTurn, kFogMostTurn))
        .SetScale(kFogScale * ScaleOf(cell));
  }
}

// It keeps to the right edge, and stays in view on screens of any width.
void ForestView::PlaceController() {
  Own("obj", "controller").SetX(std::min(kWideShift, engine.display.SideMargin()));
}

void ForestView::Restore(const Value& saved) {
  BoardPuzzle::Restore(saved);
  // The fog is drawn afresh only here and on entering a maze, so a Reset keeps what has been
  // uncovered.
  ShowFog();
}

void ForestView::Start() {
  Pose(kStanding);
  if (board.lvl == 1) Sfx("aud_clowd_disapier");
}

void ForestView::ShowBoard() {
  for (int maze = 1; maze <= kLvlLast; ++maze) {
    Own("spr", "int_back_lvl", maze).SetAlp(maze < board.lvl ? 1 : 0);
    Own("spr", "final", maze).SetVisible(maze == board.lvl);
    Own("spr", "lvl" + std::to_string(maze)).SetVisible(maze == board.lvl);
  }
  for (int overlay = 1; overlay <= kOverlays; ++overlay) {
    // The count is 0 or 1, as no maze lists an overlay twice, and serves as the alpha.
    Own("spr", "tr" + std::to_string(overlay))
        .SetAlp(std::ranges::count(kScenery[board.lvl - 1].overlays, overlay));
  }
  for (const char* part : {"arch", "arch_tr"}) Own("spr", part).SetVisible(board.lvl == kLvlLast);

  for (int slot = 0; slot < kSlots; ++slot) {
    const bool filled = slot < std::ssize(board.path);
    // A fade still running would go on to overwrite the values set here, so it is stopped first.
    SlotLight(slot).StopAnimations().SetAlp(0);
    ArrowSlot(slot).StopAnimations().SetScale(1).SetAlp(filled ? 1 : 0);
    if (filled) ArrowSlot(slot).SetRes(ArrowPicture(std::to_string(NumberOf(board.path[slot]))));
  }
  player_pos_ = board.Start();
  Walker().SetPos(PlaceOf(player_pos_)).SetScale(ScaleOf(player_pos_));
}

void ForestView::PlaceArrow(Compass direction) {
  Sfx("aud_clk_button2");
  // The arrow joins the path first, because BringIn reads its picture from there.
  board.path.push_back(direction);
  BringIn(std::ssize(board.path) - 1);
  Hold(kArrowTime, [this] { board.path.size() == kSlots ? RunPlan() : Save(); });
}

void ForestView::BringIn(int slot) {
  ArrowSlot(slot)
      .SetRes(ArrowPicture(std::to_string(NumberOf(board.path[slot]))))
      .SetScale(kArrowSwell)
      .ScaleTo(1, kArrowTime, Ease::kDecelerate)
      .FadeTo(1, kArrowTime, Ease::kDecelerate);
}

Steps ForestView::TakeArrowsBack() {
  Steps steps;
  for (int slot = std::ssize(board.path) - 1; slot >= 0; --slot) {
    const auto take_back = [this, slot] {
      ArrowSlot(slot)
          .ScaleTo(kArrowSwell, kArrowTime, Ease::kDecelerate)
          .FadeTo(0, kArrowTime, Ease::kDecelerate);
    };
    // Arrows leave last slot first, and the final one gets its full time: six take 5 x 0.07 + 0.25
    // = 0.6 s. An empty path gives no steps.
    steps.Do(take_back).Wait(slot > 0 ? kArrowGap : kArrowTime);
  }
  return steps;
}

void ForestView::Reset() {
  if (board.path.empty()) return;
  Steps steps;
  // A walker still at the start has no death to play, as when the first arrow is blocked.
  if (player_pos_ != board.Start()) {
    steps.Play(Own("anm", "player").name(), "play_dead").Do(Alpha(Walker().name(), 0));
  }
  Hold(steps += TakeArrowsBack(), [this] {
    board.path.clear();
    ShowBoard();
    Pose(kStanding);
    Walker().SetAlp(0).FadeTo(1, kFadeTime);
    Save();
  });
}

void ForestView::Skip() {
  skip_now_ = true;
  Steps steps = TakeArrowsBack();
  // The old arrows' steps must be built before the path is replaced, since their number comes from
  // it. BringIn runs later and so reads the solution.
  board.path = board.Solution();
  for (int slot = 0; slot < kSlots; ++slot) {
    steps.Do([this, slot] { BringIn(slot); }).Wait(slot < kSlots - 1 ? kArrowGap : kArrowTime);
  }
  Hold(steps, [this] { RunPlan(); });
}

void ForestView::RunPlan() {
  const ForestRun run = board.Run();
  Steps steps;
  for (const ForestStride& stride : run.strides) steps += Follow(stride);
  Sfx(kFootsteps);
  Hold(steps, [this, passed = run.reaches_exit] {
    if (passed) return PassMaze();
    session.sounds.SoundSfxStop(kFootsteps);
    Sfx("aud_hat_dies");
    Pose(kStanding);
    Reset();
  });
}

Steps ForestView::Follow(const ForestStride& stride) {
  using enum ForestStride::Outcome;
  // The stride is captured by value, because the run it belongs to is gone once RunPlan returns.
  return Steps().Await([this, stride](Callback next) {
    SlotLight(stride.arrow)
        .SetRes(ArrowPicture(stride.outcome == kBlocked ? "_red" : "_green"))
        .FadeTo(1, kFadeTime);
    if (stride.outcome != kWalks) {
      session.sounds.SoundSfxStop(kFootsteps);
      return next();
    }
    player_pos_ = stride.cell;
    // The fog lifts as the stride begins, ahead of the walker's arrival.
    LiftFogAround(stride.cell);
    Walk(PlaceOf(stride.cell), ScaleOf(stride.cell), std::move(next));
  });
}

void ForestView::PassMaze() {
  // A skip ends the game after the current maze, whichever it is.
  const bool last = board.lvl == kLvlLast || skip_now_;
  if (last) Sfx("reserved/aud_mg_win");
  Own("spr", "int_back_lvl", board.lvl).FadeTo(1, kFadeTime);

  const Scenery& scenery = kScenery[board.lvl - 1];
  const auto walk_out = [this, &scenery](Callback next) {
    Walk(scenery.first_exit, ScaleOf(player_pos_), std::move(next));
  };
  const auto walk_into_the_dark = [this, &scenery](Callback next) {
    session.sounds.SoundSfxStop(kFootsteps, kStepsFadeTime);
    if (board.lvl < kLvlLast) {
      PreloadPictures(engine, Own("spr", "lvl" + std::to_string(board.lvl + 1)).name());
      PreloadPictures(engine, Own("spr", "final", board.lvl + 1).name());  // and its landmarks
    }
    // The time is taken before Walk moves the figure, so the darkening lasts as long as the walk:
    // 125 units in maze 2 take 0.625 s.
    ShadeForest(0, WalkTime(scenery.second_exit), Ease::kDecelerate);
    Walk(scenery.second_exit, ScaleOf(player_pos_), std::move(next));
  };
  Hold(Steps().Await(walk_out).Await(walk_into_the_dark),
       [this, last] { last ? Win() : EnterNextMaze(); });
}

void ForestView::EnterNextMaze() {
  board = ForestBoard(board.lvl + 1);
  ShowBoard();
  ShowFog();
  Save();
  const auto walk_in = [this](Callback next) {
    const Vec start = PlaceOf(player_pos_);
    // ShowBoard has put the walker on the start square; moving only x lets it enter along that
    // row. WalkTime must come after this, or the distance would be zero.
    Walker().SetX(kScenery[board.lvl - 1].entry_x).After(kStepsDelay, [this] { Sfx(kFootsteps); });
    ShadeForest(1, WalkTime(start), Ease::kAccelerate);
    Walk(start, ScaleOf(player_pos_), std::move(next));
  };
  Hold(Steps().Await(walk_in), [this] {
    session.sounds.SoundSfxStop(kFootsteps);
    Pose(kStanding);
  });
}

void ForestView::Pose(const std::string& clip) {
  const Obj figure = Own("anm", "player");
  // A clip already looping is left alone, so it does not jump back to its first frame between
  // strides.
  if (figure.clip() != clip || !figure.IsPlaying()) figure.Loop(clip);
}

double ForestView::WalkTime(Vec to) const { return (to - Walker().pos()).Length() / kWalkSpeed; }

void ForestView::Walk(Vec to, double scale, Callback arrive) {
  const Obj walker = Walker();
  const Obj snow = Own("fx", "fx_snow");
  const double seconds = WalkTime(to);
  const double facing = to.x < walker.pos().x ? -1 : 1;
  Pose(kWalking);
  snow.FadeTo(1, kFadeTime);
  // A negative x scale mirrors the figure to face left. Its size is read from y, which stays
  // positive whichever way it faces.
  walker.SetScale({facing * walker.scale().y, walker.scale().y})
      .Animate(Channel::kScale, {{seconds, Ease::kLinear, Vec{facing * scale, scale}}})
      .MoveTo(to, seconds, Ease::kLinear, [snow, arrive = std::move(arrive)] {
        snow.FadeTo(0, kFadeTime);
        arrive();
      });
}

void ForestView::ShadeForest(double brightness, double seconds, Ease ease) {
  AnimateBrightness(scene["mg_" + name()], {{seconds, ease, brightness}});
}

Obj ForestView::FogOf(GridCell cell) const {
  return Own("spr", "fog_" + std::to_string(cell.row + 1), cell.column + 1);
}

void ForestView::ShowFog() {
  for (const GridCell cell : ForestBoard::Fog::Cells()) {
    const Obj cloud = FogOf(cell);
    // The position is reset as well, because lifted clouds have drifted off their squares.
    cloud.StopAnimations().SetPos(PlaceOf(cell)).SetAlp(board.fog[cell]);
    cloud.SetRes(std::string(kPictures) + (engine.random.Int(0, 1) ? "fog" : "fog2"));
    if (board.fog[cell]) session.anim.ObjLevitationStart(cloud.name());
  }
  LiftFogAround(player_pos_);
}

// Each cloud drifts away from the walker as it fades.
void ForestView::LiftFogAround(GridCell centre) {
  for (const int rows : {-1, 0, 1}) {
    for (const int columns : {-1, 0, 1}) {
      const GridCell away{rows, columns};
      const GridCell cell = centre + away;
      // Squares already cleared are skipped, so passing them again does not restart the fade. The
      // walker never stands in the outer ring, so every neighbour is on the grid.
      if (!std::exchange(board.fog[cell], 0)) continue;
      session.anim.ObjLevitationStop(FogOf(cell).name());
      // The target may lie off the grid, as PlaceOf only calculates; the cloud over the walker has
      // no offset and fades in place.
      FogOf(cell)
          .FadeTo(0, kFogTime, Ease::kDecelerate)
          .MoveTo(PlaceOf(cell + away), kFogTime, Ease::kSmooth);
    }
  }
}

}  // namespace ashenveil
