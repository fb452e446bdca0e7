#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace ashenveil {

class Game;
class Service;
struct News;
struct SavedState;

// Everything that lives as long as a level. A level switch destroys it and builds a new one.
// Its services call each other through it; include the header of each one that you use, which the
// include order allows (docs/architecture.md). A service is listed here once, with its class: it
// is built, and its Init runs, in this order, and it is destroyed in the reverse one.
class Session {
 public:
  Session(Engine& engine, Game& game, SavedState& state);
  ~Session();

  // Builds the services' scene objects and registers their actions.
  void Init();

  Engine& engine;
  Scene& scene;
  Game& game;             // what outlasts a level: profiles, level switching
  SavedState& kx_global;  // of the current profile

 private:
  template <class Built>
  Built& Build();

  std::vector<std::unique_ptr<Service>> services_;  // built before the members below
  std::unique_ptr<News> news_;

 public:
  News& news;  // what happens in the level, for whoever listens: game/shell/news.h

  // The shell: game/shell.
  class EventQueue& queue;          // handlers of story events, waiting for their room
  class Level& level;               // the level's tables and places, and their loading
  class Navigation& navigation;     // going to rooms and close-ups
  class RoomSwitcher& room;         // the room on screen
  class SubroomSwitcher& subroom;   // the close-up on screen
  class Dialogs& dialogs;           // the standard dialogs
  class MenuActions& menu;          // what the main menu's buttons do
  class ShellEvents& shell_events;  // answers to the HUD's and the engine's messages

  // The HUD: game/interface.
  class Interface& interface;
  // What the HUD shows for the rules and the shell, without their knowing its widgets: the same
  // object as `interface`, seen through game/shell/hud_displays.h.
  class LockDisplay& lock_display;
  class TextDisplay& text_display;
  class ItemDisplay& item_display;
  class StoryDisplay& story_display;
  class WindowDisplay& window_display;
  class HoDisplay& ho_display;
  class ButtonDisplay& button_display;
  class Achievements& achievements;
  class AchievementTally& achievement_tally;  // the same, for the rules and the shell
  class Collectibles& collectibles;

  // The rules: game/rules.
  class Progress& progress;  // which events are done, and their hint records
  class Locks& locks;
  class Timers& timers;
  class Cursors& cursors;
  class Remarks& remarks;  // black-bar texts
  class Sounds& sounds;
  class Music& music;
  class Animations& anim;
  class Gates& gates;
  class ItemUse& item_use;
  class ComplexItems& complex_items;
  class Hints& hints;
  class HintEffects& hint_effects;
  class SmartHints& smart_hints;
  class MiniGames& minigames;
  class HiddenObjects& hidden_objects;
  class PuzzleOverlays& overlays;
  class HudHandlers& hud_handlers;
  class Dialogue& dialogue;
  class Notes& notes;
  class StaticVideos& static_videos;
  class Flashbacks& flashbacks;  // also subtitles and typed text
  class Port& port;              // the touch-screen layer
  class Exits& exits;            // blinking highlights of unvisited exits

  // What the rules do and tell for the shell, without its knowing them: the same objects as above,
  // seen through game/shell/rule_services.h.
  class SoundDesk& sound_desk;
  class TouchLayer& touch;
  class RoomLock& room_lock;
  class DialogueState& dialogue_state;
  class StoryMap& story_map;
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
