/*
 * Keeps the number of steps left for each subject in the scene's saved record, and brings the look
 * in line after every change made through Step.
 */
#include "game/frames/stepped_scene.h"

#include <algorithm>
#include <utility>

#include "game/state/saved_state.h"

namespace ashenveil {

SteppedScene::SteppedScene(Session& owner, std::string name, Setup scene_setup, StepTable start)
    : HiddenObjectScene(owner, std::move(name), std::move(scene_setup)), start_(std::move(start)) {
  // Counts given by the caller stay; other keys get one step.
  for (const std::string& key : keys) start_.try_emplace(key, kReady);
}

void SteppedScene::PreOpen() {
  // Cleared before the base class opens the scene, so that an unsound record is not taken up
  // again.
  if (!IsStateSound()) Record().start = false;
  HiddenObjectScene::PreOpen();
  ShowSteps();
}

void SteppedScene::Prepare() {
  Record().state = Value::Map();
  for (const auto& [subject, steps] : start_) SetStepsLeft(subject, steps);
}

bool SteppedScene::IsStateSound() const {
  const auto in_range = [this](const auto& entry) {
    const int left = StepsLeft(entry.first);
    // With a start of 3, counts 0 to 3 pass; a missing one reads as -1 and fails.
    return left >= kDone && left <= entry.second;
  };
  const auto agrees_with_finds = [this](const std::string& key) {
    return (StepsLeft(key) == kDone) == IsFound(key);
  };
  return std::ranges::all_of(start_, in_range) && std::ranges::all_of(keys, agrees_with_finds);
}

int SteppedScene::StepsLeft(const std::string& subject) const { return State()[subject].AsInt(-1); }

void SteppedScene::SetStepsLeft(const std::string& subject, int steps) {
  Record().state.Set(subject, steps);
}

Effect SteppedScene::Step(const std::string& subject, int left, const Steps& steps) {
  // The count changes only after the steps have played, so a quit during them leaves the old one.
  return Locked(Steps(steps).Do([=, this] {
    SetStepsLeft(subject, left);
    ShowSteps();
  }));
}

}  // namespace ashenveil
