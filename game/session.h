#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace ashenveil {

class Game;
struct SavedState;
class Achievements;
class Animations;
class Collectibles;
class ComplexItems;
class Cursors;
class Dialogs;
class Dialogue;
class EventQueue;
class Exits;
class Flashbacks;
class Gates;
class HiddenObjects;
class HintEffects;
class Hints;
class HudHandlers;
class Interface;
class ItemUse;
class Level;
class Locks;
class MenuActions;
class MiniGames;
class Music;
class Navigation;
class Notes;
class Port;
class Progress;
class PuzzleOverlays;
class Remarks;
class RoomSwitcher;
class ShellEvents;
class SmartHints;
class Sounds;
class StaticVideos;
class SubroomSwitcher;
class Timers;

// Everything that lives as long as a level. A level switch destroys it and builds a new one.
// Its services call each other through it; include the header of each one that you use.
class Session {
 public:
  Session(Engine& engine, Game& game, SavedState& state);
  ~Session();

  // Builds the services' scene objects and registers their actions, in the order given below.
  void Init();

  Engine& engine;
  Scene& scene;
  Game& game;             // what outlasts a level: profiles, level switching
  SavedState& kx_global;  // of the current profile

 private:
  struct Services;
  std::unique_ptr<Services> services_;  // built after the members above and before those below

 public:
  // The shell: game/shell.
  EventQueue& queue;          // handlers of story events, waiting for their room
  Level& level;               // the level's tables and places, and their loading
  Navigation& navigation;     // going to rooms and close-ups
  RoomSwitcher& room;         // the room on screen
  SubroomSwitcher& subroom;   // the close-up on screen
  Dialogs& dialogs;           // the standard dialogs
  MenuActions& menu;          // what the main menu's buttons do
  ShellEvents& shell_events;  // answers to the HUD's and the engine's messages

  // The HUD: game/interface.
  Interface& interface;
  Achievements& achievements;
  Collectibles& collectibles;

  // The rules: game/rules.
  Progress& progress;  // which events are done, and their hint records
  Locks& locks;
  Timers& timers;
  Cursors& cursors;
  Remarks& remarks;  // black-bar texts
  Sounds& sounds;
  Music& music;
  Animations& anim;
  Gates& gates;
  ItemUse& item_use;
  ComplexItems& complex_items;
  Hints& hints;
  HintEffects& hint_effects;
  SmartHints& smart_hints;
  MiniGames& minigames;
  HiddenObjects& hidden_objects;
  PuzzleOverlays& overlays;
  HudHandlers& hud_handlers;
  Dialogue& dialogue;
  Notes& notes;
  StaticVideos& static_videos;
  Flashbacks& flashbacks;  // also subtitles and typed text
  Port& port;              // the touch-screen layer
  Exits& exits;            // blinking highlights of unvisited exits
};

// A part of a Session. Its constructor must not touch the others: that is what Init is for.
class Service {
 public:
  explicit Service(Session& owner) : session(owner), engine(owner.engine), scene(owner.scene) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  virtual void Init() {}

 protected:
  Session& session;
  Engine& engine;
  Scene& scene;
};

}  // namespace ashenveil
