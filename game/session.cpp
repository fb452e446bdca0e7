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
#include "game/shell/dialogs.h"
#include "game/shell/event_queue.h"
#include "game/shell/level.h"
#include "game/shell/menu_actions.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "game/shell/shell_events.h"
#include "game/shell/subroom_switcher.h"

namespace ashenveil {

struct Session::Services {
  Session& session;
  EventQueue queue{session};
  Level level{session};
  Navigation navigation{session};
  RoomSwitcher room{session};
  SubroomSwitcher subroom{session};
  Dialogs dialogs{session};
  MenuActions menu{session};
  ShellEvents shell_events{session};
  Interface interface { session };
  Achievements achievements{session};
  Collectibles collectibles{session};
  Progress progress{session};
  Locks locks{session};
  Timers timers{session};
  Cursors cursors{session};
  Remarks remarks{session};
  Sounds sounds{session};
  Music music{session};
  Animations anim{session};
  Gates gates{session};
  ItemUse item_use{session};
  ComplexItems complex_items{session};
  Hints hints{session};
  HintEffects hint_effects{session};
  SmartHints smart_hints{session};
  MiniGames minigames{session};
  HiddenObjects hidden_objects{session};
  PuzzleOverlays overlays{session};
  HudHandlers hud_handlers{session};
  Dialogue dialogue{session};
  Notes notes{session};
  StaticVideos static_videos{session};
  Flashbacks flashbacks{session};
  Port port{session};
  Exits exits{session};
};

Session::Session(Engine& host, Game& owner, SavedState& state)
    : engine(host),
      scene(host.scene),
      game(owner),
      kx_global(state),
      services_(new Services{*this}),
      queue(services_->queue),
      level(services_->level),
      navigation(services_->navigation),
      room(services_->room),
      subroom(services_->subroom),
      dialogs(services_->dialogs),
      menu(services_->menu),
      shell_events(services_->shell_events),
      interface(services_->interface),
      achievements(services_->achievements),
      collectibles(services_->collectibles),
      progress(services_->progress),
      locks(services_->locks),
      timers(services_->timers),
      cursors(services_->cursors),
      remarks(services_->remarks),
      sounds(services_->sounds),
      music(services_->music),
      anim(services_->anim),
      gates(services_->gates),
      item_use(services_->item_use),
      complex_items(services_->complex_items),
      hints(services_->hints),
      hint_effects(services_->hint_effects),
      smart_hints(services_->smart_hints),
      minigames(services_->minigames),
      hidden_objects(services_->hidden_objects),
      overlays(services_->overlays),
      hud_handlers(services_->hud_handlers),
      dialogue(services_->dialogue),
      notes(services_->notes),
      static_videos(services_->static_videos),
      flashbacks(services_->flashbacks),
      port(services_->port),
      exits(services_->exits) {}

Session::~Session() = default;

void Session::Init() {
  const std::initializer_list<Service*> in_order = {
      &queue,       &level,         &navigation,     &room,          &subroom,      &dialogs,
      &menu,        &shell_events,  &interface,      &achievements,  &collectibles, &progress,
      &locks,       &timers,        &cursors,        &remarks,       &sounds,       &music,
      &anim,        &gates,         &item_use,       &complex_items, &hints,        &hint_effects,
      &smart_hints, &minigames,     &hidden_objects, &overlays,      &hud_handlers, &dialogue,
      &notes,       &static_videos, &flashbacks,     &port,          &exits};
  for (Service* service : in_order) service->Init();
}

}  // namespace ashenveil
