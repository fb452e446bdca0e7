/*
 * Keeps the pending events of a chapter by the place where they happen and picks one that can be
 * done now. Loading a chapter builds the lists and the links between locations and places. A
 * search starts from the open item, close-up or mini-game, then looks at the location and what
 * lies in it; the full search also goes on through open gates. Whether something can be done is
 * read from the live scene, mostly from which objects take input.
 */
#include "game/rules/smart_hints.h"

#include <algorithm>

#include "game/rules/cursors.h"
#include "game/rules/static_videos.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"

namespace ashenveil {

void SmartHints::Init() {
  session.news.chapter_loaded.Listen([this] { SmartHint_Init(); });
}

void SmartHints::SmartHint_Init() {
  smart_hint_.clear();
  location_of_.clear();
  places_of_.clear();
  smart_hint_prg_id_.clear();

  for (const std::string& event : session.level.progress_names) {
    // The size before insertion is the next free number, so the first event gets 0, the second 1,
    // and so on. A repeated name keeps its first number.
    smart_hint_prg_id_.emplace(event, smart_hint_prg_id_.size());
    const HintRecord* record = session.progress.FindHint(event);
    if (!record) continue;
    // An event belongs to its close-up if it has one, otherwise to the room itself.
    const std::string& place = record->zz.empty() ? record->room : record->zz;
    // Met events are left out of the pending lists but still give their links below, so a finished
    // place keeps its location.
    if (!session.progress.IsMet(event)) smart_hint_[place].push_back(event);
    if (record->zz.empty() || !session.level.HasRoom(record->room)) continue;
    // The first record to name a place decides its location. Later ones add nothing, so a place is
    // listed under one location and once only.
    if (location_of_.emplace(place, record->room).second) places_of_[record->room].push_back(place);
  }
  session.static_videos.VidStaticInitAll();
}

void SmartHints::SmartHint_Refresh() {
  const auto done = [this](const std::string& event) { return session.progress.IsMet(event); };
  for (auto& [place, events] : smart_hint_) {
    // Only the leading run of met events goes. If the first and third of three are met, the second
    // and third stay, so readers of the list must still check each event.
    events.erase(events.begin(), std::ranges::find_if_not(events, done));
  }
  // No list may stay empty, because IsEntranceOpen reads the first event of any list it finds.
  std::erase_if(smart_hint_, [](const auto& entry) { return entry.second.empty(); });
}

SmartHints::Found SmartHints::SmartHint_GetNearestPrg() {
  SmartHint_Refresh();
  const std::string& room = session.room.GetCurrent();
  const std::string complex = session.item_display.GetCurrentComplexInv();
  const std::string& close_up = session.navigation.GetCurrentSubRoom();

  Found found;
  if (!complex.empty()) {
    found = FirstAvailable(complex);
  } else if (!close_up.empty()) {
    found = SmartHint_GetNearestPrg_InSubRoom(close_up);
  } else if (!room.starts_with("rm_")) {
    // Inside a mini-game or similar scene the answer is final, even when nothing is found. An open
    // item or close-up without a result falls back to the location below.
    return SmartHint_GetNearestPrg_InMgHo(room);
  }
  return found ? found : SmartHint_GetNearestPrg_InRoom(room);
}

SmartHints::Found SmartHints::SmartHint_GetNearestPrg_InRoom(const std::string& location) const {
  // The location's own events win over those in its places, even if they come later in the story.
  // Among the places, the earliest story position wins: 4 beats 7.
  if (Found own = FirstAvailable(location)) return own;
  Found earliest;
  for (const std::string& place : PlacesOf(location)) {
    const Found found = place.starts_with("zz_") ? SmartHint_GetNearestPrg_InSubRoom(place)
                                                 : SmartHint_GetNearestPrg_InMgHo(place);
    if (found && (!earliest || StoryPosition(*found) < StoryPosition(*earliest))) earliest = found;
  }
  return earliest;
}

SmartHints::Found SmartHints::SmartHint_GetNearestPrg_InSubRoom(const std::string& close_up) const {
  return IsEntranceOpen(close_up) ? FirstAvailable(close_up) : std::nullopt;
}

SmartHints::Found SmartHints::SmartHint_GetNearestPrg_InMgHo(const std::string& place) const {
  if (!IsEntranceOpen(place)) return std::nullopt;
  if (Found found = FirstAvailable(place, /*win_needs_gate=*/true)) return found;
  // When nothing inside is at hand, the place's win event is still offered as long as its gate
  // takes input.
  const std::string win = "win_" + GetObjectName(place);
  const HintRecord* record = session.progress.FindHint(win);
  if (record && TakesInput(record->zz_gate)) return win;
  return std::nullopt;
}

SmartHints::Found SmartHints::SmartHint_GetNearestPrg_Full(const std::string& location) const {
  if (Found here = SmartHint_GetNearestPrg_InRoom(location)) return here;
  std::set<std::string> visited{location};
  return SearchBeyond(location, visited);
}

// All neighbours come before anything two gates away.
SmartHints::Found SmartHints::SearchBeyond(const std::string& location,
                                           std::set<std::string>& visited) const {
  std::vector<std::string> neighbours;
  for (const std::string& name : SmartHint_GetConnectedRooms(location)) {
    // Rooms are marked as they are collected, before any is searched. Gates leading back, as from
    // "rm_attic" to "rm_hall" and back, therefore cannot make the recursion endless.
    if (visited.insert("rm_" + name).second) neighbours.push_back("rm_" + name);
  }
  for (const std::string& neighbour : neighbours) {
    if (Found found = SmartHint_GetNearestPrg_InRoom(neighbour)) return found;
  }
  for (const std::string& neighbour : neighbours) {
    if (Found found = SearchBeyond(neighbour, visited)) return found;
  }
  return std::nullopt;
}

std::vector<std::string> SmartHints::SmartHint_GetConnectedRooms(const std::string& location,
                                                                 const std::string& except) const {
  std::vector<std::string> rooms;
  for (const std::string& child : scene.Maybe(location).children()) {
    // The third piece of a gate's name is its target: "grm_hall_attic" leads to "attic".
    const std::string target = NamePiece(child, 2);
    if (child.starts_with("grm_") && TakesInput(child) && target != except) rooms.push_back(target);
  }
  return rooms;
}

bool SmartHints::IsInBar(const std::string& item) const {
  return scene.Maybe("hub_int_inventory_" + BareItemName(item)).parent() == "obj_int_inventory";
}

bool SmartHints::SmartHint_IsInvItemUsable(const std::string& item) const {
  // This one is not looked up in the inventory bar; being visible is what makes it usable.
  if (item == obj_simon_cursor_drag) return scene.Maybe(item).visible();
  return IsInBar(item) && scene.Maybe("inv_" + BareItemName(item)).props().drag;
}

bool SmartHints::IsAtHand(const HintRecord& record) const {
  if (record.type == HintType::kGet) return TakesInput(record.get_obj);
  // Types other than kGet are judged by the place of use, and kUse also by its item.
  return TakesInput(record.use_place) &&
         (record.type != HintType::kUse || SmartHint_IsInvItemUsable(record.inv_obj));
}

std::string SmartHints::LocationOf(const std::string& place) const {
  const auto found = location_of_.find(place);
  return found == location_of_.end() ? "" : found->second;
}

std::vector<std::string> SmartHints::PlacesOf(const std::string& location) const {
  const auto found = places_of_.find(location);
  return found == places_of_.end() ? std::vector<std::string>{} : found->second;
}

SmartHints::Found SmartHints::FirstAvailable(const std::string& place, bool win_needs_gate) const {
  const auto events = smart_hint_.find(place);
  if (events == smart_hint_.end()) return std::nullopt;
  for (const std::string& event : events->second) {
    if (session.progress.IsMet(event)) continue;
    // SmartHint_Init lists only events that have a hint record, and this dereference relies on it.
    const HintRecord& record = *session.progress.FindHint(event);
    const bool is_win = record.type == HintType::kWin;
    // A click or win event that has already started is returned without looking at its gate or
    // target.
    if ((is_win || record.type == HintType::kClick) && session.progress.IsEventStart(event)) {
      return event;
    }
    if (is_win && win_needs_gate && !TakesInput(record.zz_gate)) continue;
    if (IsAtHand(record)) return event;
  }
  return std::nullopt;
}

bool SmartHints::IsEntranceOpen(const std::string& place) const {
  const auto events = smart_hint_.find(place);
  // The gate of the first listed event speaks for the whole place. A place with no list counts as
  // closed, so its events are not searched.
  return events != smart_hint_.end() &&
         TakesInput(session.progress.FindHint(events->second.front())->zz_gate);
}

size_t SmartHints::StoryPosition(const std::string& event) const {
  const auto found = smart_hint_prg_id_.find(event);
  // An unknown event sorts after all known ones: with 12 events these hold 0 to 11, and it gets
  // 12.
  return found == smart_hint_prg_id_.end() ? smart_hint_prg_id_.size() : found->second;
}

}  // namespace ashenveil
