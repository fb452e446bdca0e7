/*
 * Shows a FlowerBoard and turns presses on its seven dots into moves: one press selects a flower,
 * and the next, on a linked empty dot, slides it there. The board changes first and the pictures
 * catch up over the slide, so sprites are looked up by what the board says now. A press, a reset
 * and a skip all end in CommitAfter with the slide's length.
 */
#include "game/levels/level/rm_atworkshop/flower_lock.h"

#include "game/levels/level/rm_atworkshop/flower_board.h"
#include "game/rules/animations.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

constexpr std::array<const char*, FlowerBoard::kFlowers> kNames = {"rose", "tulip", "chamomile",
                                                                   "iris", "sunflower"};
constexpr double kGlow = 0.25;
constexpr double kSlide = 0.5;
constexpr double kBump = 1.2;
constexpr double kWinWave = 1.5;
constexpr double kWaveOverlap = 0.7;

class FlowerLock : public BoardPuzzle<FlowerBoard> {
 public:
  explicit FlowerLock(Session& owner) : BoardPuzzle(owner, "tofrontgarden") {}

 private:
  void Build() override {
    for (int place = 0; place < FlowerBoard::kPlaces; ++place) {
      Control(Dot(place), [this, place] { Press(place); });
    }
  }

  void ShowBoard() override {
    for (int place = 0; place < FlowerBoard::kPlaces; ++place) {
      if (Planted(place)) Flower(place).SetPos(Dot(place).pos());
    }
  }

  // The move is tried before the selection. In the starting layout, with flower 1 selected on
  // place 1, a press on place 0 moves it, while a press on place 2 fails because flower 3 stands
  // there, and so selects that flower instead. A press on an empty place that is not linked
  // changes nothing and keeps the selection.
  void Press(int place) {
    if (selected_ && board.Move(*selected_, place)) {
      Sfx("aud_slide_chip");
      Select(std::nullopt);
      // Looked up after the move, when the board already has the flower at its new place. The
      // callback keeps this object because a later lookup by place could find another flower.
      const Obj flower = Flower(place);
      flower.SetZ(1).MoveTo(Dot(place).pos(), kSlide, Ease::kSmooth, [flower] { flower.SetZ(0); });
      CommitAfter(kSlide);
    } else if (Planted(place)) {
      Sfx("aud_clk_chip");
      Select(place);
    }
  }

  void Select(std::optional<int> place) {
    selected_ = place;
    for (int i = 0; i < FlowerBoard::kFlowers; ++i) {
      // Flowers count from 1 and glows from 0, hence the i + 1. With no place given the test stops
      // early and every glow goes out.
      Glow(i).SetAlp(place && board.places[*place] == i + 1 ? kGlow : 0);
    }
  }

  void Celebrate() override {
    Sfx("aud_win_zz_tofrontgarden");
    GlowWave(kWinWave);
    Hold(kWinWave, [this] { Win(); });
  }

  void Reset() override {
    StartOver();
    SlideToBoard();
  }

  void Skip() override {
    // Written straight into the board, since the links would not allow such a jump in one move.
    board.places = FlowerBoard::kGoal;
    SlideToBoard();
  }

  void SlideToBoard() {
    Select(std::nullopt);
    bool moved = false;
    for (int place = 0; place < FlowerBoard::kPlaces; ++place) {
      // The empty check must come first: an empty place holds 0, and Flower would then read kNames
      // at -1.
      if (!Planted(place) || Flower(place).pos() == Dot(place).pos()) continue;
      moved = true;
      Flower(place)
          .MoveTo(Dot(place).pos(), kSlide, Ease::kSmooth)
          .Animate(Channel::kScale,
                   {{kSlide / 2, Ease::kSmooth, kBump}, {kSlide, Ease::kSmooth, 1}});
    }
    // With every flower already on its dot nothing slides, so the glow wave fills the same half
    // second before the commit.
    moved ? Sfx("aud_slide_chip") : GlowWave(kSlide);
    CommitAfter(kSlide);
  }

  void GlowWave(double seconds) {
    const Wave wave{
        .time = seconds, .count = FlowerBoard::kFlowers, .to = kGlow, .overlap = kWaveOverlap};
    GlowInWave(wave, [this](int i) { return Glow(i); });
  }

  bool Planted(int place) const { return board.places[place] != FlowerBoard::kEmpty; }
  Obj Dot(int place) const { return Own("obj", "mmg_dot", place + 1); }
  Obj Flower(int place) const { return Own("spr", kNames[board.places[place] - 1]); }
  Obj Glow(int index) const { return Own("spr", std::string(kNames[index]) + "_light"); }

  std::optional<int> selected_;
};

}  // namespace

std::unique_ptr<Puzzle> MakeFlowerLock(Session& session) {
  return std::make_unique<FlowerLock>(session);
}

}  // namespace ashenveil
