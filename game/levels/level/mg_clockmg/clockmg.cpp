// The works of the mayor's clock: four owls, turned one way, give up a key and a letter.

#include <algorithm>

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/level/mg_clockmg/clock_board.h"
#include "game/rules/animations.h"
#include "game/rules/cursors.h"
#include "game/rules/maths.h"
#include "game/rules/progress.h"
#include "game/rules/sounds.h"
#include "game/shell/developer_panel.h"
#include "game/shell/game.h"

namespace ashenveil {
namespace {

constexpr int kDials = ClockBoard::kDials;
constexpr double kTurnStep = 0.015;  // a tick
constexpr double kResetTime = 0.5;
constexpr double kLeastResetTurn = 0.1;  // a part nearer home than this goes all the way round
constexpr double kHoverAlpha = 0.65;
constexpr double kOwlLightAlpha = 0.75;
constexpr double kWinStagger = 0.2;
// Each owl's plate is a little door on the rim of its hollow: the two on the left hang on their
// left edges and the two on the right on their right, so the four open outwards like a cabinet's.
constexpr double kPlateRadius = 78;
constexpr double kSwingOpenTime = 0.9;
constexpr double kEdgeOnShade = 0.45;  // how dark a plate's face is, turned away from the room
// The great eyes warm as the owls come together, from this gap between two of them, and blaze once
// all agree.
constexpr double kWarmGap = 1.2;
constexpr double kWarmestBeforeAgreed = 0.45;
constexpr double kWarmTime = 0.12;
constexpr char kWheelSound[] = "aud_turn_wheel";
constexpr double kWheelSoundTime = 10;

// The angle nearest to `target` that looks like `angle`.
double ShortWay(double angle, double target) {
  return target + std::remainder(angle - target, kFullTurn);
}

class ClockView : public BoardPuzzle<ClockBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;

  void Leave() override { StopTurning(); }

 private:
  Obj Part(const std::string& prefix, int dial, const std::string& part) const {
    return Own(prefix, "controller_" + std::to_string(dial + 1) + "_" + part);
  }
  Obj Owl(int dial) const { return Own("spr", "owl", dial + 1); }
  Obj OwlLight(int dial) const { return scene[Owl(dial).name() + "_light"]; }
  Obj WheelSoundTimer() const { return Own("tmr", "wheel"); }

  void Build() override {
    for (int dial = 0; dial < kDials; ++dial) {
      Part("obj", dial, "drag")
          .OnDown([this, dial] { PressDial(dial); })
          .OnEnter([this, dial] { HoverDial(dial, true); })
          .OnLeave([this, dial] { HoverDial(dial, false); });
      BindArrow(Part("spr", dial, "arrow_right"), +1);
      BindArrow(Part("spr", dial, "arrow_left"), -1);
    }
    engine.actions.Add("mg_" + name() + ".SmartScreenShotStep",
                       [this](const Value&) { SmartScreenShotStep(); });
  }

  void BindArrow(const Obj& arrow, int direction) {
    const auto press = [this, arrow, direction] {
      engine.input.OnNextRelease(arrow.name(), [this] { Release(); });
      direction_ = direction;
      SoundWheel();
      TurnOnce();
    };
    Control(arrow, press, arrow.name() + "_light", kHoverAlpha);
  }

  // Every part that turns, with its angle on the present board.
  std::vector<std::pair<Obj, double>> Poses() const {
    std::vector<std::pair<Obj, double>> poses;
    for (int dial = 0; dial < kDials; ++dial) {
      const double handle = ClockBoard::kAngOffset[dial] - board.ang(dial);
      poses.emplace_back(Part("spr", dial, "handle"), handle);
      poses.emplace_back(Part("spr", dial, "shadow"), handle);
      poses.emplace_back(Part("spr", dial, "handle1"), 0);
      poses.emplace_back(Owl(dial), board.ang(dial));
    }
    return poses;
  }

  // Shown afresh, as after a restart, the eyes are at once as warm as the board makes them; once
  // the clock is won they blaze on, whatever board it gave way to.
  void ShowBoard() override {
    ShowPoses();
    Own("spr", "owl_e").SetAlp(Warmth());
  }
  double Warmth() const {
    if (session.progress.IsEventDone("win_" + name())) return 1;
    const double nearness = std::clamp(1 - board.LargestGap() / kWarmGap, 0.0, 1.0);
    return board.Solved() ? 1 : kWarmestBeforeAgreed * nearness;
  }
  void ShowPoses() {
    for (const auto& [part, angle] : Poses()) part.SetAng(angle);
  }
  void ShowWarmth() { Own("spr", "owl_e").FadeTo(Warmth(), kWarmTime); }

  void HoverDial(int dial, bool over) {
    session.cursors.ShCur(over ? CURSOR_GET : CURSOR_DEFAULT);
    for (const char* light : {"handle_light", "handle1_light"}) {
      session.anim.Light(Part("spr", dial, light).name(), over, kHoverAlpha);
    }
    if (!over) session.anim.Light(Own("anm", "anm_light", dial + 1).name(), false);
  }

  void PressDial(int dial) {
    Sfx("aud_clk_mech_wheel");
    Choose(chosen_ == dial ? std::nullopt : std::optional(dial));
  }

  void Choose(std::optional<int> dial) {
    if (chosen_) ShowChosen(*chosen_, false);
    chosen_ = dial;
    if (chosen_) ShowChosen(*chosen_, true);
  }

  void ShowChosen(int dial, bool chosen) {
    Own("obj", "controller", dial + 1).SetInput(!chosen);
    session.anim.Light(Part("obj", dial, "arrow").SetInput(chosen).name(), chosen);
  }

  void SoundWheel() {
    session.sounds.SoundSfx(kWheelSound, /*fade_in=*/0);
    WheelSoundTimer().StartTimer(kWheelSoundTime, [this] { SoundWheel(); });
  }

  void TurnOnce() {
    if (direction_ == 0 || !chosen_) return;
    board.Turn(*chosen_, kTurnStep * direction_);
    ShowPoses();
    Own("tmr", "turn").StartTimer(0, [this] { TurnOnce(); });
  }

  void StopTurning() {
    direction_ = 0;
    WheelSoundTimer().StopTimer();
    session.sounds.SoundSfxStop(kWheelSound);
  }

  void Release() {
    if (direction_ == 0) return;
    StopTurning();
    Commit();
    ShowWarmth();  // for the board as it is kept, so that a restart mid-turn shows the same
  }

  void Reset() override {
    Sfx("aud_reset_clockmg");
    StopTurning();
    Choose(std::nullopt);
    board = StartBoard();
    ShowWarmth();
    for (const auto& [part, target] : Poses()) {
      double start = ShortWay(part.ang(), target);
      if (std::abs(start - target) < kLeastResetTurn) start -= kFullTurn;
      part.SetAng(start).TurnTo(target, kResetTime, Ease::kSmooth);
    }
    Hold(kResetTime, [this] { Save(); });
  }

  void Skip() override {
    StopTurning();
    Celebrate();
  }

  // They turn upright, light up and swing open, one after another.
  void Celebrate() override {
    const double righting = std::sqrt(board.LargestGap());
    Choose(std::nullopt);
    for (int dial = 0; dial < kDials; ++dial) {
      Owl(dial).SetAng(ShortWay(Owl(dial).ang(), 0)).TurnTo(0, righting, Ease::kSmooth);
    }
    Hold(Steps().Wait(righting).Await([this](const Callback& next) {
      Sfx("aud_win_clockmg");
      for (int dial = 0; dial < kDials; ++dial) {
        SwingOpen(dial, dial == kDials - 1 ? next : nullptr);
      }
    }),
         [this] { Win(); });
  }

  // The plate turns on its hinge until it stands edge-on to the room, its far edge swinging
  // in faster as it goes, the hinge edge staying put on the rim and the face darkening as it
  // turns from the light.
  void SwingOpen(int dial, const Callback& open) {
    const double delay = kWinStagger * (dial + 1);
    Owl(dial)
        .After(delay,
               [this, dial] { session.anim.Light(OwlLight(dial).name(), true, kOwlLightAlpha); })
        .After(delay + kWinStagger, [this, dial, open] {
          const Obj plate = Owl(dial);
          const double hinge = dial < kDials / 2 ? -kPlateRadius : kPlateRadius;
          const double x = plate.pos().x;
          for (const Channel channel : {Channel::kColorR, Channel::kColorG, Channel::kColorB}) {
            plate.Animate(channel, {{kSwingOpenTime, Ease::kAccelerate, kEdgeOnShade}});
          }
          plate.Animate(Channel::kScaleX,
                        {{0, Ease::kLinear, 1}, {kSwingOpenTime, Ease::kAccelerate, 0}});
          plate.Animate(Channel::kPosX,
                        {{0, Ease::kLinear, x}, {kSwingOpenTime, Ease::kAccelerate, x + hinge}},
                        [plate, open] {
                          plate.Hide();
                          if (open) open();
                        });
        });
  }

  // The first call leaves the clock alone; the next four undo the start turns, last first.
  void SmartScreenShotStep() {
    const DeveloperQuestions* developer = session.game.developer_questions;
    if (!developer || !developer->IsLdCheater()) return;
    const int dial = kDials - screenshots_++;
    if (dial < 0 || dial >= kDials) return;
    board.Turn(dial, -ClockBoard::kStartTurns[dial]);
    ShowBoard();
  }

  std::optional<int> chosen_;
  int direction_ = 0;  // of the arrow that is held
  int screenshots_ = 0;
};

}  // namespace

class ClockMg : public MiniGame {
 public:
  ClockMg(Session& owner, const std::string& name) : MiniGame(owner, name, "mansion") {
    ambience = "aud_clockmg_env";
  }

 private:
  StoryEvent& Describe() override {
    StoryEvent& win =
        Game<ClockView>().Leaves(InputOff(Named("obj", "mmg_root")), Hide(Named("obj", "owl_root")),
                                 Alpha(Named("spr", "owl_e"), 1));
    for (size_t dial = 1; dial <= ClockBoard::kStartTurns.size(); ++dial) {
      win.Leaves(Hide(Named("anm", "anm_light_" + std::to_string(dial))));
    }
    return win;
  }

  void DescribeOutcome(StoryEvent& win) override {
    const std::string note = Named("spr", "note_small");
    Note(note, Named("spr", "note_big"), "txt_clockmg_note");
    session.notes.NoteRemovable(note, [this, note] { scene[note].Delete(); });
    win.Leaves(InputOn(note)).Unlocks(Enable(Named("spr", "silverkey")));
    Get("silverkey").Leaves(Delete(Named("spr", "key_shadow"), note));
  }
};

template struct Made<ClockMg>;

}  // namespace ashenveil
