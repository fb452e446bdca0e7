/*
 * Finds the pending story event that needs the companion and turns it into the object its arrow
 * can point at. The level's events are taken in their listed order, and each one passes through a
 * check that it is still to do, a check that its place accepts input, and a choice of object for
 * the view on top. The first event to give a name wins.
 */
#include "game/interface/simon/simon_target.h"

#include <algorithm>

#include "game/interface/interface.h"
#include "game/interface/simon/simon.h"
#include "game/rules/item_use.h"
#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"

namespace ashenveil {
namespace {

// The event's record, when it is a use of the companion that is still to do.
const HintRecord* PendingUse(const Progress& progress, const std::string& event) {
  const HintRecord* record = progress.FindHint(event);
  const bool pending = record && record->type == HintType::kUse &&
                       record->inv_obj == obj_simon_cursor_drag && !progress.IsMet(event);
  return pending ? record : nullptr;
}

bool IsOpen(Scene& scene, const HintRecord& record) {
  return scene.Maybe(record.use_place).input() &&
         (record.zz_gate.empty() || scene.Maybe(record.zz_gate).input());
}

// What leads to the use from the view on top.
std::string WayTo(Session& session, const HintRecord& record) {
  // The views are asked from the topmost down: a complex item, then a close-up, then the room
  // itself.
  std::string view = session.interface.GetCurrentComplexInv();
  if (view.empty()) view = session.navigation.GetCurrentSubRoom();
  if (view.empty()) view = session.room.GetCurrent();

  // Inside the close-up the place itself is the target; from its room it is the gate.
  if (view == record.zz) return record.use_place;
  if (view != record.room) return "";
  return record.zz.empty() ? record.use_place : record.zz_gate;
}

}  // namespace

std::string SimonTarget(Session& session) {
  if (session.item_use.UseItemLock) return "";
  for (const std::string& event : session.level.progress_names) {
    const HintRecord* record = PendingUse(session.progress, event);
    // An event that is closed or belongs to another view doesn't end the search.
    if (!record || !IsOpen(session.scene, *record)) continue;
    if (std::string target = WayTo(session, *record); !target.empty()) return target;
  }
  return "";
}

bool WaitsForSimon(Session& session, const std::string& close_up) {
  // Unlike the arrow, this asks neither whether the place accepts input nor whether item use is
  // locked.
  return std::ranges::any_of(
      session.progress.EventsInZone(close_up),
      [&](const std::string& event) { return PendingUse(session.progress, event) != nullptr; });
}

}  // namespace ashenveil
