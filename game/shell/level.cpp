/*
 * Builds a running level from tables that its module fills in beforehand, and enters its first
 * room. LevelLoad makes the rooms, brings the saved progress into line with the story's event
 * list, queues the handlers of what has already happened, loads the places and only then goes to a
 * room. LoadMenu takes a shorter path without progress. Rooms are owned here, while the list of
 * places holds plain pointers to them and to places that others own.
 */
#include "game/shell/level.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/shell/event_queue.h"
#include "game/shell/game.h"
#include "game/shell/menu_actions.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/pointer_shapes.h"
#include "game/shell/room_switcher.h"
#include "game/shell/rule_services.h"
#include "game/shell/shell_events.h"

namespace ashenveil {

// MenuLoad starts out as a call to LoadMenu on this object. A wrapper has to keep the earlier
// function and call it, or the menu's rooms are not made.
Level::Level(Session& owner)
    : Service(owner), MenuLoad([this](bool from_game) { LoadMenu(from_game); }) {}

void Level::Init() {
  session.news.scene_won.Listen([this](const std::string& scene) {
    // News names a scene without its prefix, so "attic" finds the place "ho_attic". A scene with
    // no such place is passed over.
    if (Place* place = FindPlace("ho_" + scene)) place->HoComplete();
  });
  session.navigation.ZRMeventAdd(HookEvent::kOpenBefore, "rm_menu", [this] {
    // The exchange clears the flag, so the check runs at the first opening of the menu room after
    // a cold start and not when the player comes back to it.
    if (std::exchange(first_checks_due_, false)) session.menu.CheckForceFullScreen();
  });
}

LevelId Level::id() const { return session.game.level(); }

const ChapterRecord& Level::chapter() const {
  // A level without a chapter, such as the menu, gets the shared empty record, so callers need no
  // null check.
  const ChapterTable* table = session.game.catalog().FindChapter(id());
  return table ? *table->record : kNoChapter;
}

std::vector<HalfSizeVideo> Level::videos() const {
  std::vector<HalfSizeVideo> videos(chapter().videos.begin(), chapter().videos.end());
  const auto& menu = session.game.catalog().menu_videos;
  videos.insert(videos.end(), menu.begin(), menu.end());
  return videos;
}

void Level::LevelLoad(const std::string& start_room, const std::optional<Jump>& jump) {
  InitLevelModules();
  ProgressRecord& progress = session.kx_global.Current();
  // Only missing events are added, and saved ones keep their marks. QueueReplay relies on this,
  // since its lookup throws for an absent name.
  for (const std::string& event : progress_names) progress.events.try_emplace(event);

  session.shell_events.UpdateGameMode();
  session.news.chapter_loading.Publish();
  // The jump rewrites the event marks that the next two steps read, so it has to come before them.
  if (jump) ApplyJump(*jump);
  ReopenSplitGroups();
  QueueReplay();
  LoadLevelModules();

  engine.display.SetCursor(CURSOR_DEFAULT);
  session.room.SetAutosave(true);
  session.news.chapter_loaded.Publish();
  // A level that does not resume goes straight to the room it was given, which must be in its
  // table. Otherwise the player is sent back to the menu.
  if (policy().resumes_saved_room) {
    session.navigation.GotoStartRoom(start_room);
  } else if (HasRoom(start_room)) {
    session.navigation.GotoRoom(start_room);
  } else {
    engine.trace.Warning("there is no scene to replay named " + start_room);
    session.game.ReturnToMenu();
  }
  CheaterReset();
}

void Level::LoadMenu(bool from_game) {
  // The result is not needed, as the menu opens even when there is no profile.
  session.game.LoadProfile();
  is_fromgame_ = from_game;
  InitLevelModules();
  engine.display.SetCursor(CURSOR_DEFAULT);
  session.menu.is_enabled_show_window = from_game;

  // A game that was closed just after a replay starts like any other.
  is_fromreplay_ = std::exchange(session.kx_global.is_scr, false) && from_game;
  first_checks_due_ = !from_game;
  // A cold start opens the intro, even if the save still carries the replay mark. A return from a
  // replay opens the extras, and any other return the menu room.
  session.navigation.GotoRoom(is_fromreplay_ ? "rm_extra" : from_game ? "rm_menu" : "rm_intro");
  CheaterReset();
}

void Level::InitLevelModules() {
  for (const RoomEntry& entry : room_names) {
    // The entry exists before the room does, because a scene writes its own relation during Init.
    relations.try_emplace(entry.name);
    AddRoom(entry);
  }
}

void Level::LoadLevelModules() {
  // By index: a place may register another while it loads.
  for (size_t i = 0; i < places_.size(); ++i) places_[i]->Load();
}

Place& Level::AddRoom(const RoomEntry& entry) {
  Place& room = *rooms_.emplace_back(entry.make(session));
  // Registering comes before Init, so that the room can be found by name while it sets itself up,
  // and places that it registers there are loaded after it.
  Register(room);
  room.Init();
  session.room.Define(room.name());
  return room;
}

bool Level::LoadGuestRoom(const std::string& name) {
  // A room that is already there counts as success, so a second call adds nothing. A guest does
  // not enter the room table, and HasRoom still denies it.
  if (FindPlace(name)) return true;
  const auto& guests = session.game.catalog().guest_rooms;
  const auto found = std::ranges::find(guests, name, &RoomEntry::name);
  if (found == guests.end()) return false;
  AddRoom(*found);
  return true;
}

void Level::Register(Place& place) {
  // The first holder of a name keeps it. A second one stays out of the list, so it is not found by
  // name and the level does not call its Load.
  if (FindPlace(place.name())) {
    engine.trace.Error("two places are named " + place.name());
    return;
  }
  places_.push_back(&place);
}

Place* Level::FindPlace(const std::string& name) const {
  const auto found = std::ranges::find(places_, name, &Place::name);
  return found == places_.end() ? nullptr : *found;
}

bool Level::HasRoom(const std::string& name) const {
  return std::ranges::count(room_names, name, &RoomEntry::name) > 0;
}

bool Level::HasEvent(const std::string& event) const {
  return std::ranges::count(progress_names, event) > 0;
}

const std::string& Level::FirstOfGroup(const std::string& event) const {
  // With the story a, b, c, d and a group b..c, asking for c gives b and asking for a gives a. An
  // unknown event comes back as it was passed, so the result may refer to the argument and must
  // not outlive it.
  const auto at = std::ranges::find(progress_names, event);
  for (const EventGroup& group : chapter().event_groups) {
    const auto first = std::ranges::find(progress_names, group.first);
    const auto last = std::ranges::find(progress_names, group.last);
    if (last != progress_names.end() && first <= at && at <= last) return *first;
  }
  return event;
}

// The game never saves the first of a group without the rest; a save that does (one written after
// a developer's jump, in an older build) goes back to before the group, where it can be played on,
// unless the group's place carries such a save on by itself.
void Level::ReopenSplitGroups() {
  ProgressRecord& progress = session.kx_global.Current();
  for (const EventGroup& group : chapter().event_groups) {
    if (group.carried_on) continue;
    const auto first = std::ranges::find(progress_names, group.first);
    // The search starts at the first event, so a group whose ends are missing or in the wrong
    // order gives the end of the list and is skipped.
    const auto end = std::find(first, progress_names.end(), group.last);
    if (end == progress_names.end()) continue;  // a story that lacks them
    const auto is_done = [&](const std::string& event) { return progress.events[event].done; };
    // Out of story order, a later one may well come first, as the screw before its bag.
    if (!is_done(*first) || std::all_of(first, end + 1, is_done)) continue;
    engine.trace.Warning(fmt::format("the save holds only some of {}..{}: it goes on before them",
                                     group.first, group.last));
    // Both ends are included. If a and c of a group a..c are done but b is not, all three are
    // cleared.
    for (auto event = first; event != end + 1; ++event) progress.events[*event] = {};
  }
}

void Level::QueueReplay() {
  const ProgressRecord& progress = session.kx_global.Current();
  for (const std::string& event : progress_names) {
    const EventRecord& record = progress.events.at(event);
    // Started events count as well as finished ones, and they are queued in story order.
    if (record.done || record.start) session.queue.AddSubscribersToQueue(event);
  }
}

void Level::ApplyJump(const Jump& jump) {
  // An unknown event leaves before anything is written, so the progress stays as it was. An empty
  // one goes on, and clears the progress without marking any event.
  if (!jump.prg_elem.empty() && !HasEvent(jump.prg_elem)) {
    engine.trace.Warning("there is no event to jump to named " + jump.prg_elem);
    return;
  }
  ProgressRecord& progress = session.kx_global.Current();
  session.kx_global.achievements.data.clear();
  progress.task_current.clear();
  // Nothing lies between the events of a group, so the jump lands before the first of them.
  const std::string target = jump.prg_elem.empty() ? "" : FirstOfGroup(jump.prg_elem);
  // A room given with the jump wins. The story map is asked only when there is none and an event
  // is named.
  progress.common.currentroom = jump.startroom;
  if (jump.startroom.empty() && !target.empty()) {
    progress.common.currentroom = session.story_map.LocationOf(target);
  }

  // All marks are cleared first, so that nothing at or after the target stays done from earlier
  // play. A jump to c in a, b, c, d leaves a and b done, c and d blank.
  for (const std::string& event : progress_names) progress.events[event] = {};
  if (target.empty()) return;
  for (const std::string& event : progress_names) {
    if (event == target) break;
    progress.events[event] = {.done = true, .start = true};
    // Each event is announced after its own mark is set and before the next is, so a listener sees
    // the progress as it stood at that point of the story.
    session.news.event_done.Publish(event, DoneBy::kJump);
  }
}

// Both ways of loading end with this, after the first room has been asked for.
void Level::CheaterReset() const { session.news.level_loaded.Publish(); }

}  // namespace ashenveil
