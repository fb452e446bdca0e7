#pragma once

// What a hidden-object scene hands to the HUD: its list, and what a hint points at.

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace ashenveil {

class Bus;
class Scene;

// Scene objects that one hint shows together.
using HintGroup = std::vector<std::string>;
// Stages of one find, of which the first whose objects all take input is shown.
using HintGroups = std::vector<HintGroup>;

// A line of the task panel.
struct HoTask {
  std::string name;  // the key, "aaa"; within the panel the whole id, "tsk_bearho_aaa"
  int count = 1;
  bool marked = false;  // something must be done before it can be taken
  HintGroups hint;
};
using HoTaskList = std::vector<HoTask>;

// A silhouette of the item panel.
struct HoItem {
  std::string name;  // "itm_inpantry_aaa"
  HintGroups hint;
  // In place of groups: those of these objects that take input, once the first or second does.
  HintGroup hint_any;
  bool found = false;  // on an earlier visit: it waits, spent, at the end of the row
};
using HoItemList = std::vector<HoItem>;

// One sparkle of a hint.
struct HoHintTarget {
  std::string obj_name;
  Vec pos;
  bool itempanel = false;  // a silhouette: the panel scrolls to it and the sparkle sits on it
};

// An object may be hinted while it exists and takes input.
bool IsAvailable(Scene& scene, const std::string& object);
// Null when every group lacks something.
const HintGroup* FirstAvailableGroup(Scene& scene, const HintGroups& groups);

// A target at the middle of a scene object's picture or zone.
HoHintTarget HintAt(Scene& scene, const std::string& object);
// Sends Command_Effect_ShowHoHint.
void SendHoHint(Bus& bus, const std::vector<HoHintTarget>& targets);

}  // namespace ashenveil
