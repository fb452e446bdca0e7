/*
 * Finds the bot's way between places. Links between rooms are derived from gate names that exist
 * in the scene and from the story order, and are kept in BotGateConnection as one parent and a
 * list of children per place; close-ups are linked only when a search first meets them. BotTryGoTo
 * then makes one move per call: it closes what is open, shows an inventory item, or clicks the
 * gate to the next place on the route. The links must be built before a route is searched.
 */
#include <algorithm>

#include "engine/engine.h"
#include "game/developer/bot/bot.h"
#include "game/interface/interface.h"
#include "game/session.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"

// The bot keeps no map: it draws one from the level's places, the gates that stand between them
// and the order in which the story opens them, and walks it one gate a step.

namespace ashenveil {
namespace {

constexpr char kTransporter[] = "kx_interface_transporter";
constexpr char kComplexClose[] = "btn_int_complex_inv_impl_close";
constexpr char kFrameClose[] = "obj_int_frame_subroom_button";

std::string KindOf(const std::string& place) { return place.substr(0, place.find('_')); }

std::string SubjectOf(const std::string& place) {
  const size_t cut = place.find('_');
  return cut == std::string::npos ? "" : place.substr(cut + 1);
}

// The second part of a name split at "_": "rm_mansion" and "inv_gordonnotes" give the subject.
std::string SecondPart(const std::string& name) {
  const std::string rest = SubjectOf(name);
  return rest.substr(0, rest.find('_'));
}

}  // namespace

// The kind comes from the target and the subjects from both ends: from rm_mansion to rm_hall gives
// grm_mansion_hall. The direction matters, so the way back is another name.
std::string Bot::BotMakeGate(const std::string& from, const std::string& to) {
  return "g" + KindOf(to) + "_" + SubjectOf(from) + "_" + SubjectOf(to);
}

// Tells whether b hangs below a: the room whose opn_ event comes first in the story is the parent.
// With gates in both directions this decides which end is which. If neither event is in the story,
// the answer is no.
bool Bot::BotIsRoomChild(const std::string& a, const std::string& b) const {
  const std::string opens_a = "opn_" + SecondPart(a);
  const std::string opens_b = "opn_" + SecondPart(b);
  for (const std::string& event : session_.level.progress_names) {
    if (event == opens_a) return true;
    if (event == opens_b) return false;
  }
  return false;
}

bool Bot::BotIsParentRoom(const std::string& node, const std::string& parent) const {
  const auto found = BotGateConnection.find(node);
  return found != BotGateConnection.end() && found->second.parent == parent;
}

void Bot::BotMakeGateConnections() {
  BotGateConnection.clear();
  const Scene& scene = session_.scene;
  std::vector<std::string> rooms;
  for (const RoomEntry& entry : session_.level.room_names) rooms.push_back(entry.name);

  for (const std::string& a : rooms) {
    if (KindOf(a) != "rm") continue;
    // Makes a node even for a room without gates, and keeps a parent that an earlier pass may
    // already have written.
    BotGateConnection.try_emplace(a);
    for (const std::string& b : rooms) {
      if (b == a) continue;
      if (scene.Exists(BotMakeGate(a, b)) && BotIsRoomChild(a, b)) {
        BotGateConnection[a].childs.push_back(b);
        BotGateConnection[b].parent = a;
      }
      // Only the parent is written here; the child entry is added by the branch above when the
      // pair comes up the other way round, so it is not listed twice.
      if (scene.Exists(BotMakeGate(b, a)) && BotIsRoomChild(b, a)) {
        BotGateConnection[a].parent = b;
      }
    }
  }
  // Scenes of kind ho that the story order did not link are attached by their gates alone. With
  // several gates, each source lists the scene as a child, and the last one found becomes its
  // parent.
  for (const std::string& ho : rooms) {
    if (KindOf(ho) != "ho" || BotGateConnection.contains(ho)) continue;
    for (const std::string& other : rooms) {
      if (other == ho || !scene.Exists(BotMakeGate(other, ho))) continue;
      BotGateConnection[other].childs.push_back(ho);
      BotGateConnection[ho].parent = other;
    }
  }
}

void Bot::BotMakeZzGateConnections(const std::string& place) {
  if (BotGateConnection.contains(place) || !place.starts_with("zz")) return;
  for (const RoomEntry& entry : session_.level.room_names) {
    if (!entry.name.starts_with("rm") || !session_.scene.Exists(BotMakeGate(entry.name, place))) {
      continue;
    }
    BotGateConnection[place].parent = entry.name;
    std::vector<std::string>& childs = BotGateConnection[entry.name].childs;
    // Put in front so that the depth-first search tries the close-up before the room's other
    // children.
    childs.insert(childs.begin(), place);
    return;
  }
}

std::optional<std::string> Bot::BotGetConnectedZRM(const std::string& target,
                                                   const std::string& start) {
  // Links can be walked down and back up, so the search needs this set to come to an end.
  std::set<std::string> visited;
  return SearchRoute(target, start, visited);
}

// Depth first, children before the parent; gives the place from which the route steps into the
// target.
std::optional<std::string> Bot::SearchRoute(const std::string& target, const std::string& node,
                                            std::set<std::string>& visited) {
  if (node == target) return node;
  BotMakeZzGateConnections(target);
  BotMakeZzGateConnections(node);
  const auto found = BotGateConnection.find(node);
  if (found == BotGateConnection.end()) return std::nullopt;
  // Copies, because the nested calls go through the linking step above, which can insert into a
  // place's children while this loop is running.
  const std::vector<std::string> childs = found->second.childs;
  const std::optional<std::string> parent = found->second.parent;
  for (const std::string& child : childs) {
    if (visited.contains(child)) continue;
    visited.insert(child);
    if (child == target) return node;
    if (auto route = SearchRoute(target, child, visited)) return route;
  }
  if (parent && !visited.contains(*parent)) {
    visited.insert(*parent);
    if (*parent == target) return node;
    if (auto route = SearchRoute(target, *parent, visited)) return route;
  }
  return std::nullopt;
}

std::string Bot::CurrentRoom() const { return session_.navigation.GetCurrentRoom(); }

// False means that the destination is already open; true means that this step was used up, by a
// click, by waiting for the inventory bar or by finding no way.
bool Bot::BotTryGoTo(const std::string& destination) {
  const std::string complex = session_.interface.GetCurrentComplexInv();
  const std::string& subroom = session_.navigation.GetCurrentSubRoom();
  const std::string room = CurrentRoom();

  if (!complex.empty() && complex != destination) {
    BotInvComplexClose();
    return true;
  }
  if (!subroom.empty()) {
    if (subroom == destination) return false;
    // A place reached straight from the open close-up is entered through its gate; for any other
    // destination the close-up must be closed first.
    const auto node = BotGateConnection.find(subroom);
    if (node != BotGateConnection.end() &&
        std::ranges::find(node->second.childs, destination) != node->second.childs.end()) {
      const std::string gate = BotMakeGate(subroom, destination);
      session_.engine.trace.Info("SubZZ; " + gate + "; ");
      BotTryObjClick(gate);
    } else if (subroom.starts_with("inv_")) {
      BotInvComplexClose();
    } else {
      BotZzClose();
    }
    return true;
  }
  if (destination == room || destination == complex) return false;
  if (destination.starts_with("inv_")) {
    std::string item = destination;
    // The nine characters of "_complex_" shrink to "_": inv_complex_key becomes inv_key, the name
    // of the item to click.
    if (const size_t at = item.find("_complex_"); at != std::string::npos) item.replace(at, 9, "_");
    if (BotInvObjShow(item)) BotTryObjClick(item);
    return true;
  }
  // From the destination back to the bot: the answer is the first place to enter from here.
  const auto next = BotGetConnectedZRM(room, destination);
  if (!next) {
    BotLog("BotTryGoTo: no way from " + room + " to " + destination);
    return true;
  }
  // With mansion, hall and cellar in a row, the search starts at the cellar, climbs to the hall
  // and finds the mansion as its parent. It answers rm_hall, so the click goes to
  // grm_mansion_hall.
  BotTryObjClick(BotMakeGate(room, *next), BotIsParentRoom(room, *next));
  return true;
}

// True when the item can be clicked now. The first request for an item in the bar only scrolls to
// it and answers false, so the click comes with a later step; BotInvObjShowed remembers that the
// scroll was made.
bool Bot::BotInvObjShow(const std::string& item) {
  if (BotIsObjDragNow(item)) return true;
  if (!session_.scene.Exists("hub_int_inventory_" + SecondPart(item))) return true;
  if (BotInvObjShowed == item) return true;
  BotInvObjShowed = item;
  // Scrolls the bar to the item's slot; the item itself stays as many as it is.
  session_.interface.InventoryShowObject(item);
  return false;
}

void Bot::BotInvComplexClose() { BotTryObjClick(kComplexClose); }

void Bot::BotZzClose() {
  // A close-up may have a close button of its own, named after it; without one the common frame
  // button is used.
  const std::string own = std::string(kFrameClose) + "_" + session_.navigation.GetCurrentSubRoom();
  BotTryObjClick(session_.scene.Exists(own) ? own : kFrameClose);
}

bool Bot::BotIsObjDragNow(const std::string& name) const {
  const Obj object = session_.scene.Maybe(name);
  return object.Exists() && object.IsUnder(kTransporter);
}

}  // namespace ashenveil
