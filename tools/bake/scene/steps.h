#pragma once

#include <string>

#include "tools/bake/scene/timeline.h"
#include "tools/bake/scene/workshop.h"

namespace ashenveil::bake {

// Turns the steps of a clip into keys.
class StepReader {
 public:
  // The steps name their parts without the prefix `scope`.
  StepReader(const Workshop& shop, const Rig& rig, Timeline& timeline, std::string scope = "")
      : shop_(shop), rig_(rig), timeline_(timeline), scope_(std::move(scope)) {}

  // Like all that follow, it gives the time at which they end.
  double ReadSteps(const Source& steps, double start);

 private:
  double ReadMove(const std::string& name, const Source& move, double start);
  double PlainMove(int part, const Source& move, double start);
  double ReadyMadeMove(const std::string& name, const Source& move, double start);
  Pose Target(int part, const Source& move) const;
  int PartNamed(const std::string& name, const Source& where) const;

  const Workshop& shop_;
  const Rig& rig_;
  Timeline& timeline_;
  std::string scope_;
};

// Lets every figure of the rig blink now and then.
void AddBlinks(const Rig& rig, Timeline& timeline, double seconds);

}  // namespace ashenveil::bake
