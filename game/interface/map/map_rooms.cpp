#include "game/interface/map/map_rooms.h"

#include "game/rules/names.h"
#include "game/session.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr MapRoom kRooms[] = {
    {"entrypoint", 1},
    {"mansion", 1, "entrypoint"},
    {"henriettahouse", 1, "entrypoint"},
    {"park", 1, "henriettahouse"},
    {"ruins", 1, "park"},
    {"watermill", 1, "ruins"},
    {"inmill", 1, "watermill"},

    {"atworkshop", 2, "watermill"},
    {"tristanworkshop", 2, "atworkshop"},
    {"frontgarden", 2, "atworkshop"},
    {"atmuseum", 2, "frontgarden"},
    {"grandhall", 2, "atmuseum"},
    {"smallhall", 2, "grandhall"},

    {"statuepark", 3, "smallhall"},
    {"garden", 3, "statuepark"},
    {"estate", 3, "garden"},
    {"hunterhome", 3, "estate"},
    {"tradingroom", 3, "hunterhome"},
    {"breakage", 3, "garden"},

    {"entrypointext", 4},
    {"watermillext", 4, "entrypointext"},
    {"inmillext", 4, "watermillext"},
    {"atworkshopext", 4, "watermillext"},
    {"workshopext", 4, "atworkshopext"},
    {"forestext", 4, "atworkshopext"},

    {"margeext", 5, "forestext"},
    {"witchhouseext", 5, "margeext"},
    {"villageext", 5, "margeext"},
};

struct PlacedArrow {
  int page;
  Side side;
  MapArrow arrow;
};

constexpr PlacedArrow map_arrows[] = {
    {1, Side::kRight, {2, "atworkshop"}}, {2, Side::kLeft, {1, "watermill"}},
    {2, Side::kRight, {3, "statuepark"}}, {3, Side::kLeft, {2, "smallhall"}},
    {4, Side::kRight, {5, "margeext"}},   {5, Side::kLeft, {4, "margeext"}},
};

}  // namespace

std::span<const MapRoom> map_rooms() { return kRooms; }

const MapRoom* FindMapRoom(const std::string& room) {
  for (const MapRoom& entry : kRooms) {
    if (room == std::string("rm_") + entry.key) return &entry;
  }
  return nullptr;
}

std::optional<MapArrow> FindMapArrow(int page, Side side) {
  for (const PlacedArrow& placed : map_arrows) {
    if (placed.page == page && placed.side == side) return placed.arrow;
  }
  return std::nullopt;
}

std::string MinibackOf(const Session& session, const std::string& room) {
  const std::string chapter = ToString(ChapterOf(session.kx_global.currentprogress));
  const std::string path = "assets/levels/" + chapter + "/" + room + "/miniback";
  return session.engine.assets.FindPicture(path) ? path : "";
}

std::string NameKeyOf(const Session& session, const std::string& room) {
  const std::string key = "pop_" + GetObjectName(room);
  return session.engine.strings.Has(key) ? key : "";
}

}  // namespace ashenveil
