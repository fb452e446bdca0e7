/*
 * Picks which objects a hint may point at, and packs the chosen targets into the command that
 * Effects answers with sparkles.
 */
#include "game/interface/ho_list.h"

#include <algorithm>

#include "engine/bus.h"
#include "engine/scene.h"
#include "game/shell/messages.h"

namespace ashenveil {

bool IsAvailable(Scene& scene, const std::string& object) { return scene.Maybe(object).input(); }

// The result points into `groups`, which must outlive its use.
const HintGroup* FirstAvailableGroup(Scene& scene, const HintGroups& groups) {
  const auto available = [&](const std::string& object) { return IsAvailable(scene, object); };
  for (const HintGroup& group : groups) {
    // all_of holds for an empty group, so that is ruled out first. Given {a, b} and {c}, with b
    // taking no input, the second group is chosen if c takes it.
    if (!group.empty() && std::ranges::all_of(group, available)) return &group;
  }
  return nullptr;
}

HoHintTarget HintAt(Scene& scene, const std::string& object) {
  return {.obj_name = object, .pos = scene[object].ScreenCentre()};
}

void SendHoHint(Bus& bus, const std::vector<HoHintTarget>& targets) {
  Value hint = Value::List();
  for (const HoHintTarget& target : targets) {
    hint.Push(Value::Map({{"obj_name", target.obj_name},
                          {"pos_x", target.pos.x},
                          {"pos_y", target.pos.y},
                          {"itempanel", target.itempanel}}));
  }
  bus.Send(Command_Effect_ShowHoHint, Value::Map({{"hint", hint}}));
}

}  // namespace ashenveil
