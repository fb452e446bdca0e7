#include <cmath>

#include "game/levels/levelext/rm_margeext/disc_board.h"
#include "game/levels/levelext/rm_margeext/puzzles.h"
#include "game/rules/animations.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

constexpr int kDiscs = DiscBoard::kDiscs;
constexpr double kStepAngle = M_PI / 3;
constexpr double kTurn = 0.25;
constexpr double kLeadingTurn = 0.3;  // a disc that turns another takes a little longer
constexpr double kRebuild = 0.4;
constexpr double kSettle = 0.5;
constexpr double kSpinLeast = 0.5;  // a reset of the start board spins every disc once
constexpr double kSpinLength = 1;
constexpr Wave kWinWave{.time = 2, .count = 7, .to = 1, .overlap = 0.9};
// The inner lights, in the order the win's wave runs over them.
constexpr std::array<int, 7> kWaveOrder = {1, 2, 5, 4, 6, 3, 7};

class DiscPuzzle : public BoardPuzzle<DiscBoard> {
 public:
  explicit DiscPuzzle(Session& owner) : BoardPuzzle(owner, "tovillageext") {}

 private:
  Obj Disc(int disc) const { return Own("spr", "a", disc); }

  void Build() override {
    for (int disc = 1; disc <= kDiscs; ++disc) {
      Control(
          Disc(disc), [this, disc] { Press(disc); }, Own("spr", "out_a", disc).name());
    }
  }

  void ShowBoard() override {
    for (int disc = 1; disc <= kDiscs; ++disc) {
      Disc(disc).StopAnimation(Channel::kAng).SetAng(board.StepOf(disc) * kStepAngle);
    }
  }

  void Press(int disc) {
    const int linked = DiscBoard::LinkOf(disc);
    board.Turn(disc);
    TurnOnce(disc, linked != 0 ? kLeadingTurn : kTurn);
    if (linked != 0) TurnOnce(linked, kTurn);
    CommitAfter(linked != 0 ? kLeadingTurn : kTurn);
  }

  // One step on; the sixth comes round to where it began.
  void TurnOnce(int disc, double seconds) {
    Sfx("aud_chip_change");
    const Obj sprite = Disc(disc);
    const int step = board.StepOf(disc);
    sprite.TurnTo(step == 0 ? DiscBoard::kSteps * kStepAngle : step * kStepAngle, seconds,
                  Ease::kSmooth, [sprite, step] {
                    if (step == 0) sprite.SetAng(0);
                  });
  }

  void Reset() override {
    Sfx("aud_chip_change");
    if (board.steps != DiscBoard::kStart) {
      StartOver();
      return TurnAllToBoard();
    }
    // Nothing to put back: every disc spins once, so that the button still answers.
    for (int disc = 1; disc <= kDiscs; ++disc) {
      const Obj sprite = Disc(disc);
      const double rest = board.StepOf(disc) * kStepAngle;
      const double seconds = kSpinLeast + engine.random.Int(0, 50) / 100.0;
      sprite.TurnTo(rest + 2 * M_PI, seconds, Ease::kSmooth,
                    [sprite, rest] { sprite.SetAng(rest); });
    }
    Hold(kSpinLength);
  }

  void Skip() override {
    Sfx("aud_chip_change");
    board.steps = {};
    TurnAllToBoard();
  }

  void TurnAllToBoard() {
    for (int disc = 1; disc <= kDiscs; ++disc) {
      Disc(disc).TurnTo(board.StepOf(disc) * kStepAngle, kRebuild, Ease::kSmooth);
    }
    CommitAfter(kSettle);
  }

  void Celebrate() override {
    Sfx("aud_win_tovillage");
    GlowInWave(kWinWave, [this](int i) { return Own("spr", "in_a", kWaveOrder[i]); });
    Hold(kWinWave.time, [this] { Win(); });
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeDiscPuzzle(Session& session) {
  return std::make_unique<DiscPuzzle>(session);
}

}  // namespace ashenveil
