#pragma once

#include <map>
#include <string>

#include "game/frames/hidden_object_scene.h"

namespace ashenveil {

// A hidden-object scene whose `state` counts, for each thing and each loose piece, the steps that
// are left to take with it. A saved state that makes no sense starts the scene afresh.
class SteppedScene : public HiddenObjectScene {
 public:
  using StepTable = std::map<std::string, int>;

  // `start` names the pieces, and those things that take more than the one click.
  SteppedScene(Session& owner, std::string name, Setup setup, StepTable start);

  void PreOpen() override;

 protected:
  static constexpr int kDone = 0;
  static constexpr int kReady = 1;  // to be taken or used

  void Prepare() override;
  // Brings the look in line with the steps taken: at every entry, and after every step.
  virtual void ShowSteps() = 0;

  int StepsLeft(const std::string& subject) const;
  void SetStepsLeft(const std::string& subject, int steps);
  // Plays the steps under the lock, then records `left` for the subject and shows it.
  Effect Step(const std::string& subject, int left, const Steps& steps);

 private:
  bool IsStateSound() const;

  StepTable start_;
};

}  // namespace ashenveil
