/*
 * Runs the stone-swapping puzzle on screen: presses change the order in a ReliefBoard, and the
 * sprites are then carried to match it. Build has to read the home placements while the stones
 * still lie solved, because ShowBoard and all later moves rely on them. A swap, a reset and a skip
 * each change the board first and then go through MoveToBoard, which ends in a delayed commit.
 * Celebrate pulses the lights and reports the win after them.
 */
#include "game/levels/level/rm_tristanworkshop/bas_relief.h"

#include "game/levels/level/rm_tristanworkshop/relief_board.h"
#include "game/rules/animations.h"

namespace ashenveil {
namespace {

struct Placement {
  Vec pos;
  double ang = 0;
};

// Where a stone lies while its slot is not its own.
constexpr std::array<Placement, ReliefBoard::kStones> kRests = {{{{-185, -100}, 0.2},
                                                                 {{-187, 12}, 0.3086},
                                                                 {{-119, 96}, -0.3},
                                                                 {{190, -97}, -0.2},
                                                                 {{188, -12}, 0.2492},
                                                                 {{144, 98}, 0.3}}};
constexpr char kGlow[] = "spr_shield_chosedlight";
constexpr double kMoveTime = 0.5;
// This is 0.05, so a stone rises until 0.05, travels until 0.45 and is down at 0.5.
constexpr double kLiftTime = kMoveTime / 10;
constexpr double kLiftedScale = 1.2;
constexpr double kWinWave = 1;
constexpr int kWinPulses = 3;
constexpr double kWaveOverlap = 0.9;

// A change that waits while the stone is lifted, and is over before it is set down.
Keys InMidAir(auto from, auto to) {
  // The parameters are auto because positions and angles both go through here.
  return {{kLiftTime, Ease::kSmooth, from},
          {kMoveTime - kLiftTime, Ease::kSmooth, to},
          {kMoveTime, Ease::kSmooth, to}};
}

// From 1 to `value` for as long as the stone is in the air.
Keys WhileLifted(double value) {
  // With 1.2 the keys hold 1.2 from 0.05 to 0.45, and the last one, at 0.5, is put back to 1.
  Keys keys = InMidAir(value, value);
  keys.back().value = {1, 1};
  return keys;
}

class BasRelief : public BoardPuzzle<ReliefBoard> {
 public:
  explicit BasRelief(Session& owner) : BoardPuzzle(owner, "basrelief") {}

 private:
  // The scene lays the stones out as solved.
  void Build() override {
    for (const int stone : ReliefBoard::kSolved) {
      // The array is indexed by stone, not by slot.
      homes_[stone - 1] = {Stone(stone).pos(), Stone(stone).ang()};
      Control(Stone(stone), [this, stone] { Press(stone); });
    }
  }

  void ShowBoard() override {
    for (const int stone : ReliefBoard::kSolved) {
      const auto [pos, ang] = PlacementOf(stone);
      Stone(stone).SetPos(pos).SetAng(ang);
      Shadow(stone).SetPos(pos).SetAng(ang);
    }
  }

  // Two different stones can be swapped even if one is already home. From the starting order 4 6 1
  // 5 3 2, pressing 4 and then 1 gives 1 6 4 5 3 2, which brings stone 1 home.
  void Press(int stone) {
    Sfx("aud_clk_rock");
    if (!selected_) {
      selected_ = stone;
      AddLight(stone, kGlow);
    } else if (*selected_ == stone) {
      ClearSelection();
    } else {
      Sfx("aud_rock_replace");
      board.Swap(*selected_, stone);
      MoveToBoard();
    }
  }

  void ClearSelection() {
    selected_.reset();
    // A reset or a skip may come with no stone chosen, and so with no glow to delete.
    scene.Maybe(kGlow).Delete();
  }

  void Reset() override {
    StartOver();
    MoveToBoard();
  }

  // The win is not called here: the solved order is committed like one reached by play.
  void Skip() override {
    board.order = ReliefBoard::kSolved;
    MoveToBoard();
    Sfx("aud_rock_replace");
  }

  void MoveToBoard() {
    ClearSelection();
    // Comparing with where the sprite lies now, not with an earlier order, lets one test serve
    // swaps, resets and skips.
    const auto moves = [this](int stone) { return Stone(stone).pos() != PlacementOf(stone).pos; };
    // With nothing to move, all of them bob, so that the button still gives an answer.
    const bool any_moves = std::ranges::any_of(board.order, moves);
    for (const int stone : board.order) {
      if (moves(stone) || !any_moves) Carry(stone);
    }
    // The wait equals the length of the carry, so the commit comes as the stones are set down.
    CommitAfter(kMoveTime);
  }

  void Carry(int stone) {
    const Placement to = PlacementOf(stone);
    for (const Obj& object : {Stone(stone), Shadow(stone)}) {
      object.Animate(Channel::kPos, InMidAir(object.pos(), to.pos))
          .Animate(Channel::kAng, InMidAir(object.ang(), to.ang));
    }
    Shadow(stone).Animate(Channel::kAlp, WhileLifted(0));
    const Obj sprite = Stone(stone);
    // The raised z keeps a carried stone above those lying still until its scaling ends. The
    // handle is captured by value because this function has returned by then.
    sprite.SetZ(1).Animate(Channel::kScale, WhileLifted(kLiftedScale),
                           [sprite] { sprite.SetZ(0); });
  }

  void Celebrate() override {
    Sfx("aud_win_zz_shield");
    const auto pulses = Liquid({.time = kWinWave, .count = kWinPulses, .overlap = kWaveOverlap});
    // The remainder shares three pulses among six stones: 1 and 4 take the first, 2 and 5 the
    // second, 3 and 6 the third.
    for (const int stone : board.order) {
      AddLight(stone, "spr_shield_winlight" + std::to_string(stone))
          .SetAlp(0)
          .Animate(Channel::kAlp, pulses[(stone - 1) % kWinPulses]);
    }
    Hold(kWinWave, [this] { Win(); });
  }

  Obj AddLight(int stone, const std::string& light) {
    const std::string sprite = Stone(stone).name();
    // Input is off so that the light does not take the presses meant for its stone.
    return scene.Copy(sprite, light, sprite).SetPos({}).SetAng(0).SetAdditive(true).SetInput(false);
  }

  Placement PlacementOf(int stone) const {
    // A home placement belongs to the stone, a rest to the slot: at the start stone 4 is in slot 0
    // and lies at kRests[0].
    return board.IsHome(stone) ? homes_[stone - 1] : kRests[board.SlotOf(stone)];
  }

  Obj Stone(int stone) const {
    // The number is written twice: stone 4 is spr_shield_44, and its shadow spr_shield_44sh.
    return scene["spr_shield_" + std::to_string(stone) + std::to_string(stone)];
  }
  Obj Shadow(int stone) const { return scene[Stone(stone).name() + "sh"]; }

  std::array<Placement, ReliefBoard::kStones> homes_;
  std::optional<int> selected_;  // a stone
};

}  // namespace

std::unique_ptr<Puzzle> MakeBasRelief(Session& session) {
  return std::make_unique<BasRelief>(session);
}

}  // namespace ashenveil
