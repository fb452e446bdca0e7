#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/interface/map/map_rooms.h"
#include "game/session.h"

namespace ashenveil {

// The scene objects of one location on the map.
struct MapCard {
  MapCard(Scene& scene, const MapRoom& map_room);
  Obj Marker(const std::string& kind) const;  // "action", "place", "lock" or "puzzle"

  Scene& scene;
  const MapRoom& room;
  std::string key;
  std::string room_name;
  Obj picture;    // its input gates the highlight's
  Obj highlight;  // takes the press and the release
  Obj cover;
  Obj pointers;
};

// What the map shows: draws a page from the saved state. It saves nothing of its own.
class MapPages : public Service {
 public:
  using Service::Service;

  int shown_page() const { return shown_page_; }
  Obj PageRoot(int page) const;
  std::vector<MapCard> CardsOf(int page) const;

  int PageOfCurrentRoom() const;
  void UpdateMap(int page);
  // Uncovers the locations that have not been entered, but whose gates now stand open.
  void RevealNewLocations();

 private:
  bool IsOpened(const std::string& key) const;
  bool TaskMarkersOn() const;
  void DrawCard(const MapCard& card);
  void DrawMarkers(const MapCard& card);
  bool HasAction(const MapCard& card) const;
  bool HasPendingEvent(const MapCard& card) const;
  bool HasFigurine(const MapCard& card) const;
  void PlacePlayer();
  void StartSwing(int page);

  int shown_page_ = 0;                      // none
  std::set<std::string> NewLocationShowed;  // keys
  std::set<int> swinging_pages_;
};

}  // namespace ashenveil
