#pragma once

#include <string>
#include <vector>

#include "game/frames/puzzle.h"
#include "game/levels/level/mg_balance/log_walk.h"

namespace ashenveil {

// Shows the walk over the chasm. Nothing of it is saved: every visit starts on the near bank.
class BalanceView : public Puzzle {
 public:
  using Puzzle::Puzzle;

  // How far the log and the walker swing on screen for each unit of the walk's offset.
  static constexpr double kSwing = 0.2;

  void Leave() override;

 private:
  struct Layer {
    Obj object;
    Vec base;
    Vec power;
    bool rises = false;  // moves up the screen, and reaches its base at the end of the log
  };

  void Build() override;
  void BuildLayers();
  void Reset() override;
  void Skip() override;

  void SetRunning(bool running);
  void StartRun();
  void StopRun();
  void Update();
  void Fall();
  void Flash(const Obj& blur);

  void PlaceLayers();
  void TurnArms();
  void Warn(LogWalk::Danger danger);
  void SoundFootsteps();

  LogWalk walk_;
  std::vector<Layer> layers_;
  bool started_ = false;
  // A replay leaves its HUD alone through a run: its reset button makes her fall.
  const bool hud_through_run_ = replayed();
  LogWalk::Danger warned_ = LogWalk::Danger::kNone;
  int sfx_legs_step_ = 0;
};

}  // namespace ashenveil
