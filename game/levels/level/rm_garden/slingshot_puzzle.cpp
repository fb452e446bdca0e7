/*
 * Runs a game of timing. Sweep moves the slingshot and its runner in step and calls itself again
 * after every pass, until a shot stops both. The runner's place then decides between a miss and a
 * hit, and AimAgain brings both back to the start before the next sweep. Leaving the puzzle also
 * stops the sweep.
 */
#include "game/levels/level/rm_garden/slingshot_puzzle.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/rules/animations.h"
#include "game/rules/motion.h"
#include "game/rules/timers.h"

namespace ashenveil {
namespace {

constexpr int kLamps = SlingshotBoard::kHitsToWin;
constexpr std::array<const char*, kLamps> kLetterClips{"hit", "hit1", "hit2"};
constexpr double kFade = 0.5;
constexpr double kReturnTime = 0.3;
constexpr double kLandingDelay = 0.5;

// A pass goes from start to turn and back, so it can be repeated without a jump.
struct Travel {
  double start = 0;
  double turn = 0;

  Keys Pass(double seconds) const { return ThereAndBack(start, turn, seconds, Ease::kSmooth); }
  Keys Return() const { return {{kReturnTime, Ease::kSmooth, start}}; }
};
constexpr Travel kSlingshotTravel{50, -100};
// The window from -30 to 15 covers 45 of the runner's 240, a little under a fifth of each way.
constexpr Travel kRunnerTravel{120, -120};

}  // namespace

void SlingshotPuzzle::Build() {
  Control(Own("obj", "win_alcove_shoot"), [this] { Shoot(); });
}

void SlingshotPuzzle::ShowBoard() {
  for (int lamp = 0; lamp < kLamps; ++lamp) Lamp(lamp).SetAlp(lamp < board.hits ? 1 : 0);
  PoseLetter();
}

void SlingshotPuzzle::PoseLetter() {
  // Shows the first frame of the clip that the next hit will play. With all three hits made there
  // is no next clip, so the index stops at the last.
  Letter().Pose(kLetterClips[std::min(board.hits, kLamps - 1)], 0);
}

void SlingshotPuzzle::Start() {
  // Stays invisible for the first 0.5, then fades in until 1.
  const Keys fade_in{
      {0, Ease::kLinear, 0}, {kFade, Ease::kLinear, 0}, {2 * kFade, Ease::kLinear, 1}};
  Own("obj", "mmg_hud").AttachTo("int_frame_subroom_impl").Animate(Channel::kAlp, fade_in);
  Sweep();
}

// Every pass has a speed of its own, so that it cannot be learnt by heart.
void SlingshotPuzzle::Sweep() {
  const double speed = 0.1 * engine.random.Int(4, 7);
  Runner().Animate(Channel::kPosY, kRunnerTravel.Pass(1 / speed));
  // Both share one speed: a draw of 5 gives 0.5 and a pass of 2. Only the slingshot carries the
  // callback, or every pass would start two more.
  Slingshot().Animate(Channel::kPosY, kSlingshotTravel.Pass(1 / speed), [this] { Sweep(); });
}

void SlingshotPuzzle::StopSweep() {
  Slingshot().StopAnimation(Channel::kPosY);
  Runner().StopAnimation(Channel::kPosY);
}

void SlingshotPuzzle::Shoot() {
  StopSweep();
  // The runner is read after it has stopped, so the shot is judged by what the player sees.
  if (SlingshotBoard::IsOnTarget(Runner().pos().y)) return Hit();
  Sfx("aud_red_shot");
  Hold(Steps().Play(Slingshot().name(), "slingshot"), [this] { AimAgain(); });
}

void SlingshotPuzzle::Hit() {
  // The old count is the index of the new lamp and clip: the first hit gives 0, "hit".
  const int lamp = board.hits++;
  Sfx("aud_green_shot");
  if (board.Solved()) {
    session.timers.StartTimer(kLandingDelay, [this] { Sfx("aud_metal_wood_impact"); });
  }
  const auto light = [this, lamp] {
    Lamp(lamp).SetAlp(1);
    Sparkle(lamp, true);
  };
  Hold(Steps()
           .Play(Slingshot().name(), "slingshot")
           .Do(light)
           .Play(Letter().name(), kLetterClips[lamp]),
       [this] {
         Commit();
         // The third hit wins on Commit, and the sweep must not start again then.
         if (!won()) AimAgain();
       });
}

void SlingshotPuzzle::AimAgain() {
  Slingshot().Animate(Channel::kPosY, kSlingshotTravel.Return());
  Runner().Animate(Channel::kPosY, kRunnerTravel.Return());
  Hold(kReturnTime, [this] { Sweep(); });
}

void SlingshotPuzzle::Reset() {
  StartOver();
  DissolveToBoard(kSlingshotTravel.start, [this] { AimAgain(); });
}

void SlingshotPuzzle::Skip() {
  board.hits = SlingshotBoard::kHitsToWin;
  // Halfway between 50 and -100, at -25, so the skipped shot is fired from the middle.
  DissolveToBoard((kSlingshotTravel.start + kSlingshotTravel.turn) / 2, [this] {
    Hold(Steps().Play(Slingshot().name(), "slingshot").Play(Letter().name(), kLetterClips.back()),
         [this] { Win(); });
  });
}

void SlingshotPuzzle::DissolveToBoard(double slingshot_y, Callback then) {
  StopSweep();
  FadeLampsToBoard();
  for (const Obj& object : {Runner(), Slingshot(), Letter()}) {
    object.Animate(Channel::kAlp, {{kFade, Ease::kSmooth, 0}, {2 * kFade, Ease::kSmooth, 1}});
  }
  const auto rearrange = [this, slingshot_y] {
    Runner().SetY(kRunnerTravel.start);
    Slingshot().SetY(slingshot_y);
    PoseLetter();
  };
  // Things are moved at 0.5, just when they have faded out, and come back in their new places.
  Hold(Steps().Wait(kFade).Do(rearrange).Wait(kFade), std::move(then));
}

// They light from the first lamp on, and go out from the last.
void SlingshotPuzzle::FadeLampsToBoard() {
  const bool lit = board.Solved();
  for (int turn = 0; turn < kLamps; ++turn) {
    // On a reset, turn 0 takes lamp 2. This knows only all lamps on or all off, which is all that
    // Reset and Skip ask for.
    const int lamp = lit ? turn : kLamps - 1 - turn;
    const Wave wave{.time = 2 * kFade,
                    .count = kLamps,
                    .from = Lamp(lamp).alp(),
                    .to = lit ? 1.0 : 0.0,
                    .overlap = 0.8,
                    .one_way = true};
    Lamp(lamp).Animate(Channel::kAlp, Liquid(wave)[turn], [=, this] { Sparkle(lamp, lit); });
  }
}

void SlingshotPuzzle::Sparkle(int lamp, bool on) {
  // Lamps count from 0 here, but their objects from 1.
  const Obj sparks = Own("fx", "lvl", lamp + 1).SetActive(on).SetVisible(on);
  if (on) sparks.RestartParticles();
}

}  // namespace ashenveil
