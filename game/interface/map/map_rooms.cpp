/*
 * Looks up locations, arrows, miniatures and names for the map in the running chapter's record,
 * searching anew at each call and keeping nothing between calls.
 */
#include "game/interface/map/map_rooms.h"

#include "game/session.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/state/saved_state.h"

namespace ashenveil {

std::span<const MapRoom> map_rooms(const Session& session) {
  return session.level.chapter().map_rooms;
}

const MapRoom* FindMapRoom(const Session& session, const std::string& room) {
  for (const MapRoom& entry : map_rooms(session)) {
    // The pointer leads into the chapter's own list: the caller does not own it and must not keep
    // it beyond that chapter.
    if (room == std::string("rm_") + entry.key) return &entry;
  }
  return nullptr;
}

std::optional<MapArrow> FindMapArrow(const Session& session, int page, Side side) {
  for (const PlacedArrow& placed : session.level.chapter().map_arrows) {
    // The first arrow placed on that side of the page wins.
    if (placed.page == page && placed.side == side) return placed.arrow;
  }
  return std::nullopt;
}

std::string MinibackOf(const Session& session, const std::string& room) {
  const std::string path = session.level.chapter().folder + ("/" + room + "/miniback");
  // The picture is looked for first, so callers get a path only when there is something to show.
  return session.engine.assets.FindPicture(path) ? path : "";
}

std::string NameKeyOf(const Session& session, const std::string& room) {
  const std::string key = "pop_" + GetObjectName(room);
  return session.engine.strings.Has(key) ? key : "";
}

}  // namespace ashenveil
