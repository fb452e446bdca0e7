/*
 * Draws one page of the map at a time from the saved progress. UpdateMap puts the old page's root
 * away, attaches the new one, places the player's marker and repaints the cards of that page.
 * RevealNewLocations works on top of a drawn page: it fades in locations that can now be reached
 * and notes their keys in NewLocationShowed. DrawCard reads the same set, so a location once
 * uncovered stays so at the next redraw.
 */
#include "game/interface/map/map_pages.h"

#include <algorithm>

#include "game/interface/achievements/collectibles.h"
#include "game/rules/animations.h"
#include "game/rules/progress.h"
#include "game/rules/smart_hints.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr double kUnopenedAlpha = 0.25;
constexpr double kRevealTime = 0.8;
constexpr Sway kMarkerSwing{
    .channel = Channel::kAng, .t_min = 2, .t_max = 2, .delta_min = 0.087, .delta_max = 0.087};

}  // namespace

// Members are initialised in the order the struct declares them, and the names below are built
// from key, so key has to stay declared ahead of them. For the key "harbour" the picture is
// spr_map_impl_harbour and the highlight spr_map_impl_harbour2. The card only refers to the scene
// and the room record, so both must outlive it.
MapCard::MapCard(Scene& owner, const MapRoom& map_room)
    : scene(owner),
      room(map_room),
      key(map_room.key),
      room_name("rm_" + key),
      picture(owner["spr_map_impl_" + key]),
      highlight(owner["spr_map_impl_" + key + "2"]),
      cover(owner["spr_map_impl_" + key + "_block"]),
      pointers(owner["obj_map_impl_" + key + "_pointers"]) {}

Obj MapCard::Marker(const std::string& kind) const {
  return scene[picture.name() + "_pointer_screen_" + kind];
}

Obj MapPages::PageRoot(int page) const {
  return scene["obj_map_impl_screen_" + std::to_string(page) + "_root"];
}

std::vector<MapCard> MapPages::CardsOf(int page) const {
  std::vector<MapCard> cards;
  for (const MapRoom& room : map_rooms(session)) {
    if (room.page == page) cards.emplace_back(scene, room);
  }
  return cards;
}

// A scene or a mini-game counts as the location that holds its gate.
int MapPages::PageOfCurrentRoom() const {
  // Tries four answers in turn: the room itself, the location named by the hint record of its
  // "win_" event, the saved currentmaproom, and at last page 1.
  const std::string& current = session.navigation.GetCurrentRoom();
  const MapRoom* room = FindMapRoom(session, current);
  const HintRecord* win = session.progress.FindHint("win_" + GetObjectName(current));
  if (!room && win) room = FindMapRoom(session, win->room);
  if (!room) room = FindMapRoom(session, session.kx_global.Current().common.currentmaproom);
  return room ? room->page : 1;
}

void MapPages::UpdateMap(int page) {
  // Zero means that no page has been attached yet. Drawing the same page again detaches it and
  // attaches it anew.
  if (shown_page_ != 0) PageRoot(shown_page_).AttachTo("int_map_impl_obj_root");
  shown_page_ = page;
  // A fade of the page may have been cut short, so it is stopped and the page made opaque again.
  PageRoot(page).AttachTo("obj_map_impl_root").StopAnimations().SetAlp(1);
  engine.trace.Info("MapUpdate " + std::to_string(page) + " " +
                    session.kx_global.Current().common.currentmaproom);

  scene["obj_map_legend_3"].SetVisible(TaskMarkersOn());
  scene["obj_map_legend_4"].SetVisible(TaskMarkersOn());
  PlacePlayer();
  // The hints are refreshed before the cards are drawn, because DrawMarkers asks them through
  // HasAction where something can be done.
  session.smart_hints.SmartHint_Refresh();
  for (const MapCard& card : CardsOf(page)) {
    DrawCard(card);
    DrawMarkers(card);
  }
  StartSwing(page);
}

bool MapPages::IsOpened(const std::string& key) const {
  return session.progress.IsMet("opn_" + key);
}

bool MapPages::TaskMarkersOn() const { return session.kx_global.Allows(&CustomMode::tasks); }

void MapPages::PlacePlayer() {
  const Obj marker = scene["spr_map_impl_pointer_screen_player"];
  const MapRoom* room = FindMapRoom(session, session.kx_global.Current().common.currentmaproom);
  // When the saved room is not on the map, the marker stays with the location it was last attached
  // to.
  if (room) marker.AttachTo(MapCard(scene, *room).pointers.name());
}

void MapPages::DrawCard(const MapCard& card) {
  // A locked room counts as unknown even after it was opened, unless it has been revealed by
  // RevealNewLocations.
  const bool known =
      (IsOpened(card.key) && !card.room.locked) || NewLocationShowed.contains(card.key);
  // A reveal may still be fading these objects; it is stopped first, or it would go on changing
  // the values set here.
  card.picture.StopAnimations().SetInput(known).SetAlp(known ? 1 : kUnopenedAlpha).SetScale(1);
  card.pointers.StopAnimations().SetAlp(known ? 1 : 0);
  card.cover.StopAnimations().SetAlp(known ? 0 : 1);
  scene[card.picture.name() + "_view"].SetRes(MinibackOf(session, card.room_name));
  scene["txt_map_impl_" + card.key].SetText(NameKeyOf(session, card.room_name));
}

void MapPages::DrawMarkers(const MapCard& card) {
  // At most one of "action", "place" and "lock" shows. A location with something to do gets
  // "action" while task markers are allowed and "place" when they are not; a locked one gets
  // "lock" alone.
  const bool available = HasAction(card);
  const bool unfinished = !card.room.locked && (available || HasPendingEvent(card));
  const bool action = unfinished && available && TaskMarkersOn();
  card.Marker("action").SetAlp(action);
  card.Marker("place").SetAlp(unfinished && !action);
  card.Marker("lock").SetAlp(card.room.locked);
  card.Marker("puzzle").SetAlp(unfinished && TaskMarkersOn() && HasFigurine(card));
}

bool MapPages::HasAction(const MapCard& card) const {
  const auto event = session.smart_hints.SmartHint_GetNearestPrg_InRoom(card.room_name);
  // The casket's game can be tried anywhere, so it marks no place.
  if (!event || *event == session.level.chapter().casket.win) return false;
  engine.trace.Info(card.key + " | " + *event);
  return true;
}

bool MapPages::HasPendingEvent(const MapCard& card) const {
  // An event without a hint record names no room and is passed over.
  return std::ranges::any_of(session.level.progress_names, [&](const std::string& event) {
    const HintRecord* record = session.progress.FindHint(event);
    return record && record->room == card.room_name && !session.progress.IsEventDone(event);
  });
}

bool MapPages::HasFigurine(const MapCard& card) const {
  // Figurines count from 1 and the array from 0, so figurine 3 is miniature[2]. One that is
  // already collected no longer marks its room.
  for (int number = 1; number <= kMiniatureCount; ++number) {
    if (!session.kx_global.achievements.miniature[number - 1] &&
        scene.Maybe(Collectibles::FigurineName(number)).IsUnder(card.room_name)) {
      return true;
    }
  }
  return false;
}

void MapPages::StartSwing(int page) {
  // UpdateMap comes here at each redraw; the set lets the swing start just once for a page. Hidden
  // markers swing too, so one that appears later is already in motion.
  if (!swinging_pages_.insert(page).second) return;
  for (const MapCard& card : CardsOf(page)) {
    session.anim.ObjLevitationStart(card.Marker("action").name(), {kMarkerSwing});
  }
}

void MapPages::RevealNewLocations() {
  for (const MapRoom& room : map_rooms(session)) {
    const MapCard card(scene, room);
    const std::string previous = room.previous;
    // Both are needed: the location before this one has been entered, and the gate between them
    // takes input.
    const bool reachable =
        IsOpened(previous) && scene.Maybe("grm_" + previous + "_" + card.key).input();
    // The insert stands last, so a key enters the set only when its location is really uncovered
    // here, and a second call does not repeat the fade.
    if (IsOpened(card.key) || !reachable || !NewLocationShowed.insert(card.key).second) continue;
    card.picture.SetInput(true).FadeTo(1, kRevealTime, Ease::kSmooth);
    card.pointers.FadeTo(1, kRevealTime, Ease::kSmooth);
    card.cover.FadeTo(0, kRevealTime, Ease::kSmooth);
  }
}

}  // namespace ashenveil
