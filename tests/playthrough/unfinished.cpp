// The option --alone: lets one place be played while others are still being built.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/interface/interface.h"
#include "game/rules/names.h"
#include "game/rules/smart_hints.h"
#include "game/shell/level.h"
#include "tests/playthrough/route.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

bool IsBuilt(Session& session, const std::string& token) {
  return std::ranges::any_of(session.level.places(), [&](const Place* place) {
    return LastNamePiece(place->name()) == token;
  });
}

// Tells whether the chapter cannot hand out the item itself. For "get_rope", the events "get_rope"
// and "get_rope1" count as givers, but "get_rope12" does not. One giver without a hint is enough
// to call the item lacking, even if its other parts can be found.
bool LacksGiver(Session& session, const std::string& item) {
  const std::string giver = "get_" + BareItemName(item);
  bool has_giver = false;
  for (const std::string& event : session.level.progress_names) {
    const bool is_part = event.starts_with(giver) && event.size() == giver.size() + 1;
    if (event != giver && !is_part) continue;
    if (!session.progress.FindHint(event)) return true;
    has_giver = true;
  }
  return !has_giver;  // the reward of a scene
}

void Teleport(Player& player, const std::string& room) {
  fmt::print("  alone: teleporting to {}\n", room);
  player.Run(fmt::format("call common.GotoRoom(\"{}\")\n settle", room));
}

// Stands in for places that cannot be played yet: hands the player the items an event needs,
// remembers which ones it gave, and teleports where no way leads.
class Bridge {
 public:
  explicit Bridge(Player& player) : player_(player) {}

  void SupplyFor(const std::string& event) {
    player_.Settle();
    const HintRecord* found = player_.session().progress.FindHint(event);
    if (!found) return;
    // A copy, since the first Supply runs the game and the second still needs the hint.
    const HintRecord hint = *found;
    // A close-up of an item is opened from that item in the bar, so the item is needed there but
    // is not dragged.
    if (IsItemCloseUp(hint.zz)) Supply(hint.zz_gate, /*drags=*/false);
    if (!hint.inv_obj.empty()) Supply(hint.inv_obj, /*drags=*/true);
  }

  void Tidy() {
    if (!player_.InChapter()) return;
    Session& session = player_.session();
    // Items that have left the bar are forgotten, so that Resupply does not hand out something
    // already used up.
    std::erase_if(supplied_, [&](const auto& item) { return !session.smart_hints.IsInBar(item); });
    // The player may have ended up in a room that the level has no place for; the first room is a
    // known one to go on from.
    const bool is_nowhere = !session.level.FindPlace(player_.Room());
    if (is_nowhere) Teleport(player_, session.level.room_names.front().name);
  }

  void Resupply() {
    for (const std::string& item : supplied_) Add(item);
  }

  // A close-up is reached through the room of its first event; any other name is taken as a room
  // itself. False means that the player already stands there, so a teleport would change nothing.
  bool FindWay(const std::string& place) {
    Session& session = player_.session();
    const EventList& inside = session.progress.EventsInZone(place);
    const bool is_close_up = place.starts_with("zz_") && !inside.empty();
    const std::string room = is_close_up ? session.progress.FindHint(inside[0])->room : place;
    if (room == player_.Room()) return false;
    Teleport(player_, room);
    return true;
  }

 private:
  void Supply(const std::string& item, bool drags) {
    Session& session = player_.session();
    if (!LacksGiver(session, item)) return;
    if (!session.smart_hints.IsInBar(item)) {
      fmt::print("  alone: supplying {}\n", item);
      supplied_.insert(item);
      Add(item);
    }
    const Obj object = session.scene[item];
    // An item that nothing has made draggable yet gets dragging and an empty press handler,
    // whether it was supplied just now or lay in the bar before.
    if (drags && !object.props().drag) object.SetDrag(true).OnDown({});
  }

  void Add(const std::string& item) {
    player_.game().Do([&] { player_.session().interface.InventoryItemAdd(item); });
    player_.Settle();
  }

  Player& player_;
  std::set<std::string> supplied_;
};

}  // namespace

void BridgeUnfinishedPlaces(Walkthrough& walk, EventList& events) {
  Session& session = walk.player.session();
  // Events that belong to no place are taken out of the caller's own list.
  std::erase_if(events, [&](const auto& event) { return PlaceOfEvent(session, event).empty(); });

  // The hooks outlive this function and have to share one list of supplied items. The bridge
  // refers to walk.player, so walk must stay where it is in memory.
  const auto bridge = std::make_shared<Bridge>(walk.player);
  walk.before_event = [bridge, earlier = walk.before_event](const std::string& event) {
    earlier(event);
    bridge->SupplyFor(event);
  };
  walk.after_event = [bridge, earlier = walk.after_event](const std::string& event) {
    bridge->Tidy();
    earlier(event);
  };
  walk.after_restart = [bridge] { bridge->Resupply(); };
  walk.player.on_no_way = [bridge](const std::string& place) { return bridge->FindWay(place); };
}

// Sorts an error by its opening words and takes its last word as the name of what was not found.
// Errors of other kinds are never excused.
bool IsAboutUnfinishedPlace(Session& session, const std::string& error) {
  if (error.starts_with("no event to run")) return true;
  // Without a space, rfind gives npos, and adding one wraps to 0, so the whole message becomes the
  // name.
  const std::string name = error.substr(error.rfind(' ') + 1);
  if (error.starts_with("unknown object")) {
    const std::string token =
        name.starts_with("inv_complex_") ? LastNamePiece(name) : NamePiece(name, 1);
    // The token "int" stands for no place, so its errors always count.
    return token != "int" && !IsBuilt(session, token);
  }
  const bool is_missing = error.starts_with("missing") || error.starts_with("no text") ||
                          error.starts_with("unknown action");
  if (!is_missing) return false;
  // The path is relative, so the tests must run from the directory that holds "game". A folder
  // without an underscore, such as "tutorial", is not a place.
  for (const auto& folder : std::filesystem::directory_iterator("game/levels/level")) {
    const std::string place = folder.path().filename();
    if (!folder.is_directory() || place.find('_') == std::string::npos) continue;
    const std::string token = GetObjectName(place);
    if (!IsBuilt(session, token) && name.find("_" + token) != std::string::npos) return true;
  }
  return false;
}

}  // namespace ashenveil
