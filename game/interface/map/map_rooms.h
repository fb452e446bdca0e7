#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/state/chapter_record.h"

namespace ashenveil {

class Session;

// The running chapter's.
std::span<const MapRoom> map_rooms(const Session& session);
// "rm_<location>"; null when it isn't on the map.
const MapRoom* FindMapRoom(const Session& session, const std::string& room);

std::optional<MapArrow> FindMapArrow(const Session& session, int page, Side side);

// A location's miniature and the key of its name; "" for a room that brings none.
std::string MinibackOf(const Session& session, const std::string& room);
std::string NameKeyOf(const Session& session, const std::string& room);

}  // namespace ashenveil
