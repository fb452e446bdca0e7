#pragma once

#include <map>
#include <string>

#include "game/session.h"

namespace ashenveil {

// A finger cannot hover, so the open exits of a location pulse by themselves. An exit is named by
// its highlight: "grm_<from>_<to>_focus". The running chapter lists them.
class Exits : public Service {
 public:
  using Service::Service;
  void Init() override;

  void GrmLightOn(const std::string& room);  // on entering it
  // Where the story opens or closes an exit.
  void GrmEventLightOn(const std::string& focus);
  void GrmEventLightOff(const std::string& focus);

  // Confines the sparkles of each hidden-object gate to its area; once the chapter is loaded.
  void SetGHOMask();

 private:
  using ExitList = std::map<std::string, bool>;  // whether each highlight pulses

  ExitList& GetCurListGates();
  void MaskSparkles(const Obj& gate);

  ExitList list_gates_;
};

}  // namespace ashenveil
