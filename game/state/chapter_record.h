#pragma once

// What the shared services read of the level that runs. Each chapter fills one in its own folder,
// and the services find it through the level: they name no place, exit, video or event of their
// own.

#include <span>
#include <string_view>

#include "game/state/ids.h"
#include "game/state/play_policy.h"

namespace ashenveil {

// Of a pair of paging arrows.
enum class Side { kLeft, kRight };

// An exit, named as "<from>_<to>" after its highlight "grm_<from>_<to>_focus".
struct ExitRow {
  const char* exit;
  bool pulsing;  // from the start; the story turns the others on and off
};

struct GateList {
  const char* name = "";  // "list_gates_1"
  std::span<const ExitRow> exits;
};

// A video that the scene holds at half size, and that is doubled when its room is entered.
struct HalfSizeVideo {
  std::string_view room;  // without "rm_", or an inventory module such as "level_inv"
  const char* video;
};

// A location on the map. Keys are room names without "rm_".
struct MapRoom {
  const char* key;
  int page;                   // the chapter's own pages are numbered on from the chapter before
  const char* previous = "";  // from where it is first reached
  bool locked = false;        // shown under a padlock, and never travelled to
};

struct MapArrow {
  int screen;          // the page that it turns to
  const char* opn_rm;  // once this room has been entered
};

struct PlacedArrow {
  int page;
  Side side;
  MapArrow arrow;
};

// In a developer build, the function key of that number starts the chapter at the jump.
struct DeveloperJump {
  int key;
  const char* prg_elem;   // every event before this one is done; "" starts the chapter over
  const char* startroom;  // "" for the event's own location
};

// Events that the game marks done in one step, from `first` to `last` in story order. No state lies
// between them, so a jump to one of the later ones lands before the first, and so does a save that
// holds the first without all the others.
struct EventGroup {
  const char* first;
  const char* last;
  bool carried_on = false;  // its place plays on from a save that holds only the first
};

// The companion's other shapes: a mouse between two events, a fairy after one. "" for none.
struct CompanionStory {
  const char* mouse_from = "";
  const char* mouse_until = "";
  const char* fairy_from = "";
};

// A paired hidden-object scene whose covers make a sound of their own.
struct PairCoverSounds {
  const char* ho;
  const char* opening;
  const char* closing;
};

// A paired scene whose pieces each make a sound of their own.
struct PairPieceSounds {
  const char* ho;
  const char* task;
  const char* first;
  const char* second;
};

// The puzzle box that waits in the bar, a room that the player may enter and leave at any time
// through the button on it. "" for none.
struct CasketRecord {
  const char* item = "";  // "inv_casket"
  const char* room = "";  // its mini-game
  const char* win = "";   // that game's end, which can be tried anywhere and so marks no place
};

// The tutorial step that a kind of notification brings up, if it is due. The kinds are
// "achievement", "morphing", "morphtrash" and "puzzle".
struct NotificationTip {
  const char* notification;
  const char* step;
};

struct ChapterRecord {
  ProgressType progress;
  const char* folder;       // a folder for each of its places: "assets/levels/level"
  const char* item_holder;  // where its items wait until they are given: "level_inv_hub"
  PlayPolicy policy;

  GateList gates;
  std::span<const HalfSizeVideo> videos;
  std::span<const MapRoom> map_rooms;
  std::span<const PlacedArrow> map_arrows;
  std::span<const DeveloperJump> jumps;
  std::span<const EventGroup> event_groups;
  const char* task_prefix = "";   // the level tasks' texts are "<prefix><n>"; "" for no tasks
  const char* last_event = "";    // once it is done, the chapter is won
  const char* map_tutorial = "";  // marked done when the map is first opened; "" for none

  // What its widgets ask about.
  CasketRecord casket;
  std::span<const NotificationTip> notification_tips;
  CompanionStory companion;
  std::span<const PairCoverSounds> cover_sounds;
  std::span<const PairPieceSounds> piece_sounds;
  bool pairs_count_achievements = false;  // the paired scenes' panel starts the scene's timers
  bool item_closes_close_up = false;      // showing an item in large closes the open close-up

  // False while the chapter cannot yet be played to its end: a developer may jump into it, but
  // the menu does not offer it.
  bool finished = true;
};

// What the menu, which tells no story, answers. It keeps no progress of its own.
inline constexpr ChapterRecord kNoChapter{
    .progress = ProgressType::kStd, .folder = "", .item_holder = "", .policy = kMenuPolicy};

}  // namespace ashenveil
