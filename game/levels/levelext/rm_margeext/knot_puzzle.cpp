/*
 * Shows a KnotBoard on the wagon's door and turns clicks into moves on it. The board holds the
 * state and the sprites follow it: a press moves on the board, fades the sprites to match, and
 * after a hold celebrates, starts over or saves. Build gives each knot its handlers whatever its
 * state, so both ask CanMove about the present board each time. Reset and Skip change the board
 * first and then share Redraw, which hides the swap behind a fade.
 */
#include "game/levels/levelext/rm_margeext/knot_board.h"
#include "game/levels/levelext/rm_margeext/puzzles.h"
#include "game/rules/animations.h"
#include "game/rules/cursors.h"

namespace ashenveil {
namespace {

constexpr double kMove = 0.3;
constexpr double kHover = 0.3;
constexpr double kHoverScale = 1.1;
constexpr double kMaxTilt = 0.2;  // radians either way
constexpr double kRedraw = 0.25;  // the board is redrawn while it has faded out
constexpr double kFade = 0.5;
constexpr double kSettle = 0.6;
constexpr double kWinWave = 1.5;
constexpr double kWinHold = 1.6;

// The sprites a knot shows in each state.
struct Look {
  double undone, complete, selected, possible;
};
// A reachable knot keeps its undone sprite and adds the possible one; the last knot adds selected
// to complete. A gap falls to the default, where no sprite shows.
Look LookOf(int cell) {
  switch (cell) {
    case KnotBoard::kFree: return {1, 0, 0, 0};
    case KnotBoard::kReachable: return {1, 0, 0, 1};
    case KnotBoard::kLast: return {0, 1, 1, 0};
    case KnotBoard::kDone: return {0, 1, 0, 0};
    default: return {0, 0, 0, 0};
  }
}

class KnotPuzzle : public BoardPuzzle<KnotBoard> {
 public:
  explicit KnotPuzzle(Session& owner) : BoardPuzzle(owner, "vanext") {}

 private:
  KnotBoard StartBoard() override { return KnotBoard::Start(); }

  std::string Knot(int row, int column) const {
    return Own("obj", "node_" + std::to_string(row) + "_" + std::to_string(column)).name();
  }
  Obj Part(int row, int column, const std::string& part) const {
    return scene[Knot(row, column) + "_" + part];
  }
  // The sprites are spr_vanext_node_<r>_<c>_<part>, beside the knot obj_vanext_node_<r>_<c>.
  Obj Sprite(int row, int column, const std::string& part) const {
    // Dropping the three letters of "obj" turns obj_vanext_node_2_1 with the part undone into
    // spr_vanext_node_2_1_undone.
    return scene["spr" + Knot(row, column).substr(3) + "_" + part];
  }

  // Calls back at once, so a callback may refer to its caller's locals, as the one in Celebrate
  // does.
  template <class Each>
  void ForEachKnot(const Each& each) const {
    for (int row = 1; row <= board.RowCount(); ++row) {
      for (int column = 1; column <= board.ColumnCount(); ++column) {
        if (board.At(row, column) != KnotBoard::kEmpty) each(row, column);
      }
    }
  }

  void Build() override {
    const KnotBoard start = KnotBoard::Start();
    for (int row = 1; row <= start.RowCount(); ++row) {
      for (int column = 1; column <= start.ColumnCount(); ++column) {
        if (start.At(row, column) == KnotBoard::kEmpty) continue;
        const Obj knot = scene[Knot(row, column)];
        knot.SetAng(kMaxTilt * engine.random.Int(-100, 100) / 100.0);
        Control(
            knot, [this, row, column] { Press(row, column); },
            [this, knot, row, column](bool over) { Hover(knot, row, column, over); });
      }
    }
  }

  void Hover(const Obj& knot, int row, int column, bool over) {
    // Only a knot that the walk can reach answers the pointer.
    if (!board.CanMove(row, column)) return session.cursors.ShCur(CURSOR_DEFAULT);
    knot.StopAnimation(Channel::kScale).ScaleTo(over ? kHoverScale : 1, kHover);
  }

  void ShowBoard() override {
    ForEachKnot([this](int row, int column) { Show(row, column, 0); });
  }

  // Each sprite from its present alpha to the look of the knot's state.
  void Show(int row, int column, double seconds) {
    const Look look = LookOf(board.At(row, column));
    const std::pair<const char*, double> parts[] = {{"undone", look.undone},
                                                    {"complete", look.complete},
                                                    {"selected", look.selected},
                                                    {"possible", look.possible}};
    for (const auto& [part, alp] : parts) {
      const Obj sprite = Sprite(row, column, part).Show();
      // With zero seconds a fade still running is stopped first, or it could go on changing the
      // alpha just set.
      seconds > 0 ? sprite.FadeTo(alp, seconds) : sprite.StopAnimation(Channel::kAlp).SetAlp(alp);
    }
  }

  void Press(int row, int column) {
    if (!board.CanMove(row, column)) return;
    Sfx("aud_clk_knot");
    board.Move(row, column);
    // A move also changes which other knots are reachable, so all are shown again. The fades take
    // 0.25 s and Moved comes at 0.35 s, after they end.
    ForEachKnot([this](int r, int c) { Show(r, c, kMove - 0.05); });
    Hold(kMove + 0.05, [this] { Moved(); });
  }

  // A walk that has nowhere left to go starts over.
  void Moved() {
    if (board.Solved()) {
      BeginFlourish();
      return Celebrate();
    }
    if (board.Stuck()) return Reset();
    // Only a board neither solved nor stuck gets here, so the walk saved can still go on.
    Save();
  }

  void Reset() override {
    StartOver();
    Redraw();
  }

  void Skip() override {
    // The last knot becomes done too, so none is left selected; gaps stay empty, which keeps the
    // board's shape.
    for (auto& row : board.rows) {
      for (int& cell : row) {
        if (cell != KnotBoard::kEmpty) cell = KnotBoard::kDone;
      }
    }
    Redraw();
  }

  // The board fades out, is redrawn, and fades back in.
  void Redraw() {
    Sfx("aud_clk_knot");
    const Obj root = Own("obj", "root");
    root.Animate(Channel::kAlp, {{0, Ease::kLinear, 1},
                                 {kRedraw - 0.025, Ease::kLinear, 0},
                                 {kRedraw + 0.025, Ease::kLinear, 0},
                                 {kFade, Ease::kLinear, 1}});
    // The root is dark from 0.225 s to 0.275 s and the sprites change between, at 0.25 s. Commit
    // waits until 0.6 s, when the fade back in has ended.
    root.After(kRedraw, [this] { ShowBoard(); });
    Hold(kSettle, [this] { Commit(); });
  }

  // A light runs down the rows.
  void Celebrate() override {
    Sfx("aud_win_knots");
    const auto rows = Liquid({.time = kWinWave, .count = board.RowCount(), .overlap = 0.9});
    ForEachKnot([this, &rows](int row, int column) {
      // Knots of one row share their keys. Rows count from 1 and the vector from 0.
      Sprite(row, column, "selected").Animate(Channel::kAlp, rows[row - 1]);
    });
    Hold(kWinHold, [this] { Win(); });
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeKnotPuzzle(Session& session) {
  return std::make_unique<KnotPuzzle>(session);
}

}  // namespace ashenveil
