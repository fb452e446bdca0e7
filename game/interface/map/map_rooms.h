#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/interface/side.h"

namespace ashenveil {

class Session;

// A location on the map. Keys are room names without "rm_".
struct MapRoom {
  const char* key;
  int page;                   // 1 to 3 are the main chapter's, 4 and 5 the bonus chapter's
  const char* previous = "";  // from where it is first reached
  bool locked = false;        // shown under a padlock, and never travelled to
};

std::span<const MapRoom> map_rooms();
const MapRoom* FindMapRoom(const std::string& room);  // "rm_park"; null when it isn't on the map

struct MapArrow {
  int screen;          // the page that it turns to
  const char* opn_rm;  // once this room has been entered
};

std::optional<MapArrow> FindMapArrow(int page, Side side);

// A location's miniature and the key of its name; "" for a room that brings none.
std::string MinibackOf(const Session& session, const std::string& room);
std::string NameKeyOf(const Session& session, const std::string& room);

}  // namespace ashenveil
