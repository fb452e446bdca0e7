#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/shell/place.h"
#include "game/state/chapter_record.h"
#include "game/state/ids.h"

namespace ashenveil {

// A developer's start in the middle of a chapter.
struct Jump {
  std::string prg_elem;   // every event before this one is done; empty starts the chapter over
  std::string startroom;  // empty for the event's own location
};

// What a level is started with.
struct StartParam {
  bool from_game = false;    // the menu: it is entered from a chapter
  std::optional<Jump> jump;  // a chapter
  std::string scene;         // the replay mode: what to replay
};

// Sets a level up: adds its widgets, fills the tables of `session.level`, and calls its LevelLoad
// or MenuLoad. It lives as long as the level.
class LevelModule : public Service {
 public:
  using Service::Service;
  virtual void Start(const StartParam& param) = 0;
};

// A location, hidden-object scene, mini-game or menu room, and how to make it.
struct RoomEntry {
  std::string name;
  std::function<std::unique_ptr<Place>(Session&)> make;
};

// For a place whose constructor takes the session, its name, and whatever else is given here.
template <class RoomType, class... Args>
RoomEntry RoomOf(const std::string& name, Args... args) {
  return {name,
          [=](Session& session) { return std::make_unique<RoomType>(session, name, args...); }};
}

using PlaceMaker = std::unique_ptr<Place>(Session& session, const std::string& name);

// A row of a chapter's table of places.
struct PlaceEntry {
  const char* name;
  PlaceMaker* make;  // null for a place that this build does not have yet
  int replay = 0;    // a scene's or mini-game's position among its chapter's replays; 0 for none
};

// A chapter: what its places are, in load order, and the lists that the shared services read.
struct ChapterTable {
  LevelId level;
  const ChapterRecord* record;
  std::span<const PlaceEntry> places;
};

// The levels that a game can start.
struct LevelCatalog {
  std::map<LevelId, std::function<std::unique_ptr<LevelModule>(Session&)>> modules;
  // In the order of the story. A chapter may be here before its module is.
  std::vector<ChapterTable> chapters;
  // Menu rooms that a chapter may also show: the credits, achievements and collectibles.
  std::vector<RoomEntry> guest_rooms;
  // The half-size videos of the menu's rooms, guests or not.
  std::span<const HalfSizeVideo> menu_videos;
  // The device's own layer above the HUD, which every level asks the device for once the shell
  // and the rules are set up; none in a catalog without it.
  std::function<std::unique_ptr<Service>(Session&)> port_layer;

  template <class Module>
  void Add(LevelId level) {
    modules[level] = [](Session& session) { return std::make_unique<Module>(session); };
  }
  // Whether the menu may offer the level: this build has its module and, for a chapter, every
  // place of its table, and the chapter is finished. A developer may still jump into one that is
  // being built.
  bool Playable(LevelId level) const {
    if (!modules.contains(level)) return false;
    const ChapterTable* chapter = FindChapter(level);
    return !chapter || (chapter->record->finished &&
                        std::ranges::all_of(chapter->places, [](const PlaceEntry& place) {
                          return place.make != nullptr;
                        }));
  }
  // Null for the menu, and for a level that is no chapter of this catalog.
  const ChapterTable* FindChapter(LevelId level) const {
    for (const ChapterTable& chapter : chapters) {
      if (chapter.level == level) return &chapter;
    }
    return nullptr;
  }
};

}  // namespace ashenveil
