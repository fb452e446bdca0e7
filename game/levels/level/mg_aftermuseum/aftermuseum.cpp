// The bird door of the small hall: five rings carry eleven enamel birds home to their nests.

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/level/mg_aftermuseum/rotor_board.h"
#include "game/rules/animations.h"
#include "game/rules/maths.h"
#include "game/rules/motion.h"
#include "game/shell/event_queue.h"

namespace ashenveil {
namespace {

constexpr double kFlyTime = 0.5;
constexpr double kButLight = 1;
constexpr double kButLight2 = 0.5;
constexpr double kButBlinkTime = 0.2;
constexpr Wave kWave{.time = 1, .count = RotorBoard::kButtons, .to = kButLight, .overlap = 0.9};
constexpr char kDoorOpens[] = "clk_imitation1";

class RotorView : public BoardPuzzle<RotorBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;

 private:
  Obj IconIn(int cell) const { return Own("spr", "cell", board.icons[cell] + 1); }
  Obj Button(int button) const { return Own("spr", "button", button + 1); }
  Obj KnobLight(int button) const { return Own("spr", std::to_string(button + 1) + "_light"); }
  Obj RingLight(int button) const { return Own("spr", std::to_string(button + 1) + "_light2"); }
  Obj Lamp(int cell) const { return Own("spr", "lamp", cell + 1); }

  void Build() override {
    for (const std::string& cell : Own("obj", "root").children()) {
      places_.push_back(scene[cell].pos());
    }
    for (int button = 0; button < RotorBoard::kButtons; ++button) {
      Control(
          Button(button), [this, button] { Turn(button); },
          [this, button](bool over) { Hover(button, over); });
    }
  }

  void ShowBoard() override {
    for (int cell = 0; cell < RotorBoard::kCells; ++cell) IconIn(cell).SetPos(places_[cell]);
    ShowLamps(0);
  }

  // A nest's lamp burns while its own bird sits in it, fading as the birds fly.
  void ShowLamps(double seconds) {
    for (int cell = 0; cell < RotorBoard::kCells; ++cell) {
      Lamp(cell).FadeTo(board.Home(cell) ? 1 : 0, seconds, Ease::kSmooth);
    }
  }

  void Hover(int button, bool over) {
    if (won()) return;  // the wave has the lights
    KnobLight(button).FadeTo(over ? kButLight : 0, kButBlinkTime, Ease::kSmooth);
    RingLight(button).FadeTo(over ? kButLight2 : 0, kButBlinkTime, Ease::kSmooth);
  }

  void Turn(int button) {
    const std::span<const int> ring = RotorBoard::Ring(button);
    const double step = kFullTurn / static_cast<double>(ring.size());
    Button(button).TurnTo(Button(button).ang() - step, kFlyTime, Ease::kSmooth);
    board.Turn(button);
    FlyInto(ring);
    ShowLamps(kFlyTime);
    CommitAfter(kFlyTime);
  }

  void FlyInto(std::span<const int> cells) {
    if (!click_per_icon_) Sfx("aud_chip_replace");
    for (const int cell : cells) {
      if (click_per_icon_) Sfx("aud_chip_replace");
      IconIn(cell).MoveTo(places_[cell], kFlyTime, Ease::kSmooth);
    }
  }

  void Rearrange(const RotorBoard& layout) {
    board = layout;
    FlyInto(RotorBoard::Icons::InOrder().entries);
    ShowLamps(kFlyTime);
  }

  void Celebrate() override {
    RunWave();
    Win();
  }

  void RunWave() {
    GlowInWave(kWave, [this](int button) { return KnobLight(button); });
    GlowInWave(kWave, [this](int button) { return RingLight(button); });
  }

  void Reset() override {
    Rearrange(StartBoard());
    RunWave();
    Hold(kWave.time, [this] { Save(); });
  }

  void Skip() override {
    Rearrange({RotorBoard::Icons::InOrder()});
    CommitAfter(kFlyTime);
  }

  std::vector<Vec> places_;                 // by cell
  const bool click_per_icon_ = replayed();  // every icon that moves clicks as it goes
};

}  // namespace

class AfterMuseum : public MiniGame {
 public:
  AfterMuseum(Session& owner, const std::string& name) : MiniGame(owner, name, "smallhall") {}

 private:
  StoryEvent& Describe() override {
    return Game<RotorView>()
        .Sound("aud_win_aftermuseummg")
        .Begins(InputOff(Named("obj", "button_root")))
        .Runs(Steps().Do(Enable(Named("fx", "win"))).Wait(kWave.time));
  }

  void DescribeOutcome(StoryEvent& win) override {
    win.LeadsTo(kDoorOpens);
    // Both ways to the statue park open at once, so that a hint finds them from anywhere.
    Click(kDoorOpens)
        .ByCodeOnly()
        .Silent()
        .Unlocks(Gate("grm_smallhall_statuepark"), Gate("grm_atmuseum_statuepark"));

    // The hall shuts this game's gate on the win, so a jump that lands between the two events
    // could never come back for the second.
    const Effect catch_up = IfDone({win.name()}, UnlessDone({kDoorOpens}, [this] {
                                     session.progress.SetEventDone(kDoorOpens);
                                     session.queue.CallEventHandler(kDoorOpens);
                                   }));
    session.queue.AddSubscriber(
        win.name(), [this, catch_up] { catch_up.Apply(session); }, return_room);
  }
};

template struct Made<AfterMuseum>;

}  // namespace ashenveil
