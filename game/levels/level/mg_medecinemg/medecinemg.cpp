// Henrietta's medicine chest: fifteen cards have been put on the wrong drawers.

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/level/mg_medecinemg/card_board.h"
#include "game/rules/animations.h"
#include "game/rules/cursors.h"
#include "game/rules/locks.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

constexpr int kPlaces = CardBoard::kPlaces;
constexpr int kColumns = CardBoard::kColumns;
constexpr int kResinCard = 13;  // its drawer holds the prize

constexpr double kGlowAlpha = 0.65;
constexpr double kLiftedDepth = 9999;
constexpr Rect kLiftedHitArea{-1, -1, 2, 2};
constexpr double kChaseStep = 75;  // a tick
constexpr double kSetDownTime = 0.35;
constexpr double kSlideTime = 0.3;
constexpr double kRiseHeight = 65;
constexpr double kApproachHeight = 140;
constexpr double kCrossingDepth = 8888;

constexpr double kFlyOffRowDelay = 0.05;
constexpr double kFlyInDelay = 0.075;
constexpr double kFlyInSpeed = 1000;
constexpr int kFlightScatter = 15;

constexpr Wave kWave{.time = 1, .count = kPlaces, .overlap = 0.9};
constexpr int kBlinks = 3;
constexpr double kBlinkFade = 0.2;

// Just behind the brass holder of its row.
double DepthAt(int place) { return 5 * CardBoard::RowOf(place) - 1; }

// The board lists cards by place, so CardAt changes its answer after a swap, while Paper goes by
// the card's own number. A card goes from Lift through ChasePointer into a drag, and LetGo either
// exchanges it or slides it back. Carrying leaves the board untouched until the exchange.
class CardView : public BoardPuzzle<CardBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;

  void Leave() override { PutBackCarried(); }

 private:
  // A card, or what is named after it.
  Obj Paper(int home, const std::string& suffix = "") const {
    // Card 13 is in row 13 / 3 + 1 = 5 and column 13 % 3 + 1 = 2, hence paper_5_2.
    return Own("spr", "paper_" + std::to_string(CardBoard::RowOf(home)) + "_" +
                          std::to_string(CardBoard::ColumnOf(home)) + suffix);
  }
  Obj CardAt(int place) const { return Paper(board.cards[place]); }
  // Goes by place, though named after a paper; it is lit only where the card is at home, and there
  // both numbers agree.
  std::string Glow(int place) const { return Paper(place, "_trash_good").name(); }

  void Build() override {
    for (int card = 0; card < kPlaces; ++card) {
      // Paper n gives place n its position, so the papers must still lie at home when this runs.
      place_pos_[card] = Paper(card).pos();
      Paper(card).SetRealDrag(true).OnDown([this, card] { Lift(card); }).OnDrop([this, card] {
        LetGo(card);
      });
    }
  }

  // The chest stays sorted while its prize waits.
  void Restore(const Value& saved) override {
    if (session.progress.IsMet("win_" + name())) {
      board = {CardBoard::Cards::InOrder()};
      ShowBoard();
      return LightHomes();
    }
    BoardPuzzle::Restore(saved);
    LightHomes();
  }

  void ShowBoard() override {
    for (int place = 0; place < kPlaces; ++place) {
      // Clearing the input rectangle undoes the small one that a lifted card gets.
      CardAt(place).SetPos(place_pos_[place]).SetZ(DepthAt(place)).SetInputRect(std::nullopt);
    }
  }

  void SetGlow(int place, bool on) { session.anim.Light(Glow(place), on, kGlowAlpha); }
  void LightHomes() {
    for (int place = 0; place < kPlaces; ++place) SetGlow(place, board.IsHome(place));
  }
  void DimAll() {
    for (int place = 0; place < kPlaces; ++place) SetGlow(place, false);
  }

  // ---- Carrying a card ----

  void Lift(int card) {
    if (carried_) return;
    session.cursors.ShCur(CURSOR_GET);
    // The lock is held while the card chases the pointer, and ChasePointer gives it back when the
    // drag begins. If it is refused, the card must not count as carried, so carried_ is set only
    // afterwards.
    if (!session.locks.Lock(true)) return;
    carried_ = card;
    const int place = board.cards.IndexOf(card);
    Sfx("aud_paper_slide_up");
    SetGlow(place, false);
    // The card may still be sliding into its place from the last drop, so that motion is stopped
    // before the chase starts from the place itself.
    Paper(card).StopAnimations().SetInputRect(kLiftedHitArea).SetZ(kLiftedDepth);
    ChasePointer(Paper(card).SetPos(place_pos_[place]));
  }

  void ChasePointer(const Obj& card) {
    const Vec way = engine.input.pointer() - card.ScreenPos();
    // With the pointer at rest 200 away, two ticks bring the card to 125 and then 50, and the
    // third call starts the drag. Within one step the card is not moved here, which also keeps a
    // zero length out of the division.
    if (way.Length() > kChaseStep) {
      card.SetPos(card.pos() + way * (kChaseStep / way.Length()));
      card.After(0, [this, card] { ChasePointer(card); });
      return;
    }
    session.cursors.ShCur(CURSOR_NULL);
    engine.input.StartDrag(card.name());
    engine.input.SetGrab({});
    session.locks.Lock(false);
  }

  void LetGo(int card) {
    carried_.reset();
    session.cursors.ShCur(CURSOR_DEFAULT);
    const int from = board.cards.IndexOf(card);
    for (int to = 0; to < kPlaces; ++to) {
      // The place it came from is passed over, since the board still has the card there. If it
      // overlaps several others, the first in reading order is taken.
      if (to != from && Paper(card).Overlaps(CardAt(to).name())) return Exchange(from, to);
    }
    Sfx("aud_paper_slide_down");
    SlideInto(from);
    LightHomes();
  }

  void PutBackCarried() {
    if (!carried_) return;
    carried_.reset();
    engine.input.StopDrag();
    session.cursors.ShCur(CURSOR_DEFAULT);
    // The board never learnt of the carrying, so showing it again puts the card back where it was
    // lifted.
    ShowBoard();
    LightHomes();
  }

  void Exchange(int from, int to) {
    if (swaps_over_the_top_) return Cross(from, to);
    // Fetched before the swap, after which CardAt(from) is the other card; that is the one
    // SlideInto(from) moves below.
    const Obj carried = CardAt(from);
    Sfx("aud_paper_slide_up");
    CardAt(to).SetPos(place_pos_[to]);
    board.cards.Swap(from, to);
    carried.MoveTo(place_pos_[to], kSetDownTime, Ease::kDecelerate,
                   [carried] { carried.SetInputRect(std::nullopt).SetZ(0); });
    SlideInto(from);
    // Celebrate saves for itself at its end, so nothing is saved here.
    if (board.Solved()) return Celebrate();

    // The board is not solved at this point, so some card is away from home and the loop below
    // stops before it runs past the last place.
    LightHomes();
    // The sorted run from the top left shines brighter than the rest.
    for (int place = 0; board.IsHome(place); ++place) session.anim.Light(Glow(place), true);
    Save();
  }

  // The card that was dropped on rises out of its drawer, both cross over the top and slide in,
  // and only then is the chest looked at.
  void Cross(int from, int to) {
    // Both cards are fetched now because the board swaps only in the second step, and the steps go
    // on moving these same two.
    const Obj carried = CardAt(from);
    const Obj other = CardAt(to);
    const Vec above{0, -kRiseHeight};
    SetGlow(to, false);
    carried.MoveTo(place_pos_[to] + Vec{0, -kApproachHeight}, kSetDownTime, Ease::kDecelerate);
    Sfx("aud_paper_slide_up");
    other.SetInputRect(kLiftedHitArea).SetZ(DepthAt(to));
    const auto rise = [other, goal = place_pos_[to] + above](Callback next) {
      other.MoveTo(goal, kSlideTime, Ease::kDecelerate, std::move(next));
    };
    const auto cross = [this, from, to, carried, other, above](Callback next) {
      board.cards.Swap(from, to);
      // A lower depth than the carried card's, which therefore passes in front.
      other.SetZ(kCrossingDepth).MoveTo(place_pos_[from] + above, kSlideTime, Ease::kDecelerate);
      carried.SetZ(kLiftedDepth)
          .MoveTo(place_pos_[to] + above, kSlideTime, Ease::kDecelerate, std::move(next));
    };
    const auto slide_in = [this, from, to](Callback next) {
      Sfx("aud_paper_slide_down");
      SlideInto(to);
      // SlideInto reports no end, so the step waits on a timer as long as the slides, 0.3 seconds.
      CardAt(from).After(kSlideTime, std::move(next));
      SlideInto(from);
    };
    Hold(Steps().Await(rise).Await(cross).Await(slide_in), [this] {
      if (board.Solved()) return Celebrate();
      LightHomes();
      for (int place = 0; board.IsHome(place); ++place) session.anim.Light(Glow(place), true);
      Save();
    });
  }

  // To be called once the board holds the new order, as it moves whichever card the board has at
  // that place. The card slides at its row's depth, 9 in the second row, and drops to 0 when it
  // lands.
  void SlideInto(int place) {
    const Obj card = CardAt(place);
    card.SetInputRect(std::nullopt).SetZ(DepthAt(place));
    card.MoveTo(place_pos_[place], kSlideTime, Ease::kAccelerate, [card] { card.SetZ(0); });
  }

  // ---- Dealing them all anew ----

  void Reset() override {
    Deal(StartBoard(), [this] { Save(); });
  }
  void Skip() override {
    Deal({CardBoard::Cards::InOrder()}, [this] { Celebrate(); });
  }

  void Deal(const CardBoard& layout, Callback then) {
    // A card in hand is put back first, so that all fifteen fly off from their places. The new
    // layout replaces the old only once every card is gone, and FlyIn then finds its cards by it;
    // the closing ShowBoard sets positions and depths exactly.
    PutBackCarried();
    Sfx("aud_reset_medicinemg");
    DimAll();
    Hold(Steps()
             .Await([this](Callback next) { FlyOff(AfterAll(kPlaces, std::move(next))); })
             .Do([this, layout] { board = layout; })
             .Await([this](Callback next) { FlyIn(AfterAll(kPlaces, std::move(next))); })
             .Do([this] { ShowBoard(); }),
         std::move(then));
  }

  int Scatter() { return engine.random.Int(-kFlightScatter, kFlightScatter); }

  void FlyOff(const Callback& gone) {
    for (int place = 0; place < kPlaces; ++place) {
      const Obj card = CardAt(place).SetZ(DepthAt(place));
      // The negative g makes the drop fall upwards, and each card gets its own push sideways, spin
      // and pull.
      const Drop updraught{.v_x = Scatter(),
                           .v_a = engine.random.Real(0, 0.25),
                           .g = -engine.random.Real(40, 60),
                           .func_end = gone};
      card.After((CardBoard::RowOf(place) - 1) * kFlyOffRowDelay,
                 [this, card, updraught] { session.anim.ObjDrop(card.name(), updraught); });
    }
  }

  // From the bottom row up.
  void FlyIn(const Callback& landed) {
    for (int place = 0; place < kPlaces; ++place) {
      // Place 12, at the left of the bottom row, has turn 0 and sets off at once; place 2, at the
      // right of the top row, has turn 14 and waits 14 * 0.075 = 1.05 seconds.
      const int turn = (CardBoard::kRows - CardBoard::RowOf(place)) * kColumns + place % kColumns;
      const Obj card = CardAt(place).SetZ(DepthAt(place));
      const Vec goal = place_pos_[place];
      // Taken from where the flight off left the card, so cards with farther to go take longer,
      // and the deal waits for the last.
      const double seconds = (goal - card.pos()).Length() / kFlyInSpeed;
      card.SetX(goal.x + Scatter()).After(turn * kFlyInDelay, [card, goal, seconds, landed] {
        // Turn and scale go back to rest along with the move, undoing what the flight off did to
        // them.
        card.TurnTo(0, seconds, Ease::kDecelerate)
            .ScaleTo(1, seconds, Ease::kAccelerate)
            .MoveTo(goal, seconds, Ease::kDecelerate, landed);
      });
    }
  }

  // ---- The win ----

  void Celebrate() override {
    Sfx("aud_win_medecinemg");
    DimAll();
    const std::vector<Keys> pulses = Liquid(kWave);
    for (int place = 0; place < kPlaces; ++place) {
      // Counts from the right within each row, rows from the top: place 2 gives 3 - 3 = 0, place 0
      // gives 2 and place 12 gives 15 - 1 = 14, so each pulse is used once.
      const int right_to_left = CardBoard::RowOf(place) * kColumns - CardBoard::ColumnOf(place);
      Paper(place, "_light").Animate(Channel::kAlp, pulses[right_to_left]);
    }
    const std::string light = Paper(kResinCard, "_light").name();
    // The wave is over before the prize card's light starts to blink, as both drive that same
    // light.
    Steps steps = Steps().Wait(kWave.time);
    for (int blink = 0; blink < kBlinks; ++blink) {
      steps.Fade(light, 1, kBlinkFade).Fade(light, 0, kBlinkFade);
    }
    // Then every drawer glows at once: the whole chest is in order.
    Hold(steps, [this] {
      // The board is sorted by now, whether by play or by a skip, so this lights all fifteen.
      LightHomes();
      Save();
      Win();
    });
  }

  std::array<Vec, kPlaces> place_pos_;
  // Set from Lift until LetGo or PutBackCarried; while it is set, no second card can be lifted.
  std::optional<int> carried_;
  const bool swaps_over_the_top_ = replayed();  // a replay swaps in three moves, as told in Cross
};

}  // namespace

class MedecineMg : public MiniGame {
 public:
  MedecineMg(Session& owner, const std::string& name) : MiniGame(owner, name, "henriettahouse") {
    drags_its_pieces = true;
  }

 private:
  // Once its clip has played, the box rests on the first frame of open_box_end and the puzzle's
  // root takes no more input.
  StoryEvent& Describe() override {
    const std::string box = Named("anm", "anim_open_box");
    return Game<CardView>()
        .Sound("aud_open_box_medecinemg")
        .Plays(box, "open_box")
        .Leaves(FirstFrame(box, "open_box_end"), InputOff(Named("obj", "root")));
  }

  void DescribeOutcome(StoryEvent& win) override {
    win.Unlocks(Enable(Named("spr", "ingredient")));
    Get("ingredient");
  }
};

template struct Made<MedecineMg>;

}  // namespace ashenveil
