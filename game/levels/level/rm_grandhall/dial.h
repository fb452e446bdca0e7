#pragma once

#include <vector>

#include "game/frames/puzzle.h"

namespace ashenveil {

// The lock of the small hall's door: an arrow that is dragged round until it points at the bell.
class Dial final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  static constexpr double kStartAngle = 1.223;
  // The arrow's angle in a saved state; the start angle when the state is absent or damaged.
  static double AngleFrom(const Value& saved);

 private:
  void Build() override;
  void Restore(const Value& saved) override { saved_angle_ = AngleFrom(saved); }
  void Start() override;
  void Leave() override;
  void Reset() override;
  void Skip() override;

  void StartTurn();
  void Turn();
  void Release();
  void SoundClicking();
  void Open();

  void ShowVerdict(double fade);
  void TintLights(Color color, double seconds);
  void RunWave(double seconds);

  Obj Arrow() const { return Own("spr", "arrow"); }
  std::vector<Obj> Lights() const;
  bool OnMark() const;
  double PointerDirection() const;

  double saved_angle_ = kStartAngle;  // of the last release; a reset leaves it alone
  double grip_offset_ = 0;            // the arrow's angle less the pointer's direction
  bool green_ = false;
  std::optional<Vec> last_sample_;
};

}  // namespace ashenveil
