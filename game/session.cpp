/*
 * Builds the services of a level, starts them and takes them down. The constructor makes each one
 * through Build, which stores it in services_ and returns the reference that the matching member
 * keeps. Init runs as a second step, when every service exists and they can call each other. The
 * destructor empties services_ in its body, so the news and the references are still there while
 * the services go.
 */
#include "game/session.h"

#include "game/interface/achievements/achievements.h"
#include "game/interface/achievements/collectibles.h"
#include "game/interface/interface.h"
#include "game/rules/animations.h"
#include "game/rules/complex_items.h"
#include "game/rules/cursors.h"
#include "game/rules/dialogue.h"
#include "game/rules/exits.h"
#include "game/rules/flashbacks.h"
#include "game/rules/gates.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hint_effects.h"
#include "game/rules/hints.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/item_use.h"
#include "game/rules/locks.h"
#include "game/rules/minigames.h"
#include "game/rules/music.h"
#include "game/rules/notes.h"
#include "game/rules/port.h"
#include "game/rules/progress.h"
#include "game/rules/puzzle_overlays.h"
#include "game/rules/remarks.h"
#include "game/rules/smart_hints.h"
#include "game/rules/sounds.h"
#include "game/rules/static_videos.h"
#include "game/rules/timers.h"
#include "game/shell/developer_panel.h"
#include "game/shell/dialogs.h"
#include "game/shell/event_queue.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/menu_actions.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"
#include "game/shell/shell_events.h"
#include "game/shell/subroom_switcher.h"

namespace ashenveil {

template <class Built>
Built& Session::Build() {
  auto built = std::make_unique<Built>(*this);
  // Taken before the pointer is moved, which leaves `built` null. The reference stays good when
  // services_ grows, since only the pointers move and not the services.
  Built& service = *built;
  services_.push_back(std::move(built));
  return service;
}

// Members are initialised in the order of their declaration in the class, whatever the order here.
// The engine and the scene must precede the first Build, because the Service constructor reads
// both. Displays such as lock_display, and the views at the end, are built from a service that is
// already there and own nothing; binding them needs the full class definitions, hence the
// includes.
Session::Session(Engine& host, Game& owner, SavedState& state)
    : engine(host),
      scene(host.scene),
      game(owner),
      kx_global(state),
      news_(std::make_unique<News>()),
      news(*news_),
      queue(Build<EventQueue>()),
      level(Build<Level>()),
      navigation(Build<Navigation>()),
      room(Build<RoomSwitcher>()),
      subroom(Build<SubroomSwitcher>()),
      dialogs(Build<Dialogs>()),
      menu(Build<MenuActions>()),
      shell_events(Build<ShellEvents>()),
      interface(Build<Interface>()),
      lock_display(interface),
      text_display(interface),
      item_display(interface),
      story_display(interface),
      window_display(interface),
      ho_display(interface),
      button_display(interface),
      achievements(Build<Achievements>()),
      achievement_tally(achievements),
      collectibles(Build<Collectibles>()),
      progress(Build<Progress>()),
      locks(Build<Locks>()),
      timers(Build<Timers>()),
      cursors(Build<Cursors>()),
      remarks(Build<Remarks>()),
      sounds(Build<Sounds>()),
      music(Build<Music>()),
      anim(Build<Animations>()),
      gates(Build<Gates>()),
      item_use(Build<ItemUse>()),
      complex_items(Build<ComplexItems>()),
      hints(Build<Hints>()),
      hint_effects(Build<HintEffects>()),
      smart_hints(Build<SmartHints>()),
      minigames(Build<MiniGames>()),
      hidden_objects(Build<HiddenObjects>()),
      overlays(Build<PuzzleOverlays>()),
      hud_handlers(Build<HudHandlers>()),
      dialogue(Build<Dialogue>()),
      notes(Build<Notes>()),
      static_videos(Build<StaticVideos>()),
      flashbacks(Build<Flashbacks>()),
      port(Build<Port>()),
      exits(Build<Exits>()),
      sound_desk(sounds),
      touch(port),
      room_lock(locks),
      dialogue_state(dialogue),
      story_map(progress) {}

// In reverse: a service may hold subscriptions to those built before it.
Session::~Session() {
  while (!services_.empty()) services_.pop_back();
}

void Session::Init() {
  // The watch subscribes before any service starts, so that it also hears news sent during their
  // Init.
  if (game.developer_watch) WatchLevel(news, *game.developer_watch, game.developer_questions);
  // Runs in the order of building: a service that calls a later one from its Init finds it built,
  // but not yet initialised.
  for (const auto& service : services_) service->Init();
}

}  // namespace ashenveil
