/*
 * Adapts the running level to touch and to the phone's back key. News of rooms and close-ups
 * drives most of it: entering a room doubles its half-size videos and sets the zoom, and a
 * close-up's change blocks taps for a moment. Tap blocks work through one object's input flag and
 * end by a delay on the level object. The back key walks down a fixed order, from what lies on top
 * to the room itself, and stops at the first thing that it can act on.
 */
#include "game/rules/port.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "game/rules/gates.h"
#include "game/rules/progress.h"
#include "game/shell/game.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/menu_actions.h"
#include "game/shell/messages.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"

namespace ashenveil {
namespace {

constexpr double kSubroomTapBlock = 0.5;  // while a close-up opens or closes

constexpr char kTapBlocker[] = "obj_port_tap_down";
constexpr char kPopupTimer[] = "tmr_port_show_popup";
constexpr double kPopupTime = 2;
constexpr std::string_view lang_array[] = {"en", "ja", "ru", "de", "fr"};

}  // namespace

void Port::Init() {
  session.news.room_entered.Listen([this](const std::string& room) {
    VideoResizeInRoom(room);
    Scale(true, room);
  });
  session.news.subroom_changed.Listen([this](const std::string& subroom) {
    TapDown(kSubroomTapBlock);
    // Zoom goes off while a close-up is open, and is decided anew by the current room once it has
    // closed.
    Scale(subroom.empty());
  });
  scene[kTapBlocker].AttachTo(kx_level).SetInput(false);
  scene[kPopupTimer].AttachTo(kx_level);
  engine.actions.Add("common_impl.AndroidBackPressed",
                     [this](const Value&) { AndroidBackPressed(); });
  if (engine.platform.Name() == "android") {
    back_key_ = engine.bus.Subscribe(Event_Android_BackPressed,
                                     [this](const Value&) { AndroidBackPressed(); });
    // Dropping the subscription ends the back key's effect as soon as the application starts to
    // close.
    closing_ = engine.bus.Subscribe(Event_Application_Closing,
                                    [this](const Value&) { back_key_.reset(); });
  }
}

std::string Port::ios_lang() const {
  const std::string language = engine.platform.Language();
  // On a phone set to "de" this gives "de"; one set to a language outside the list gives "en", as
  // does any other device.
  return inDevices() && std::ranges::count(lang_array, language) > 0 ? language : "en";
}

void Port::TapDownTimer(double seconds, Callback then) {
  scene[kTapBlocker].SetInput(true);
  callFuncTimer(seconds, [this, then = std::move(then)] {
    // Freed before `then` runs, so that `then` can start a block of its own.
    TapDownEnd();
    if (then) then();
  });
}

void Port::TapDownEnd() { scene[kTapBlocker].SetInput(false); }

bool Port::IsTapBlocked() const { return scene[kTapBlocker].input(); }

void Port::callFuncTimer(double seconds, Callback action) {
  scene[kx_level].After(seconds, std::move(action));
}

void Port::VideoResizeInRoom(const std::string& room) {
  const bool is_inventory = room.ends_with("_inv");
  // Item videos are listed under the full "_inv" name, those of a room under its object name.
  const std::string key = is_inventory ? room : GetObjectName(room);
  for (const HalfSizeVideo& row : session.level.videos()) {
    const Obj video = scene.Maybe(row.video);
    // A video that is already doubled has scale 2, so entering the room again leaves it as it is.
    if (row.room != key || !video.IsHalfSize() || video.scale().x != 1) continue;
    // The offset is halved to make up for the scale: 10 becomes 5, which at double size is 10
    // again.
    video.SetScale(video.scale() * 2).SetDrawOff(video.props().drawoff / 2);
  }
  // By the first room's entry, all of the level's scenes are loaded.
  if (!is_inventory && engine.test_mode && !std::exchange(videos_checked_, true)) {
    CheckHalfSizeVideos();
  }
}

void Port::CheckHalfSizeVideos() {
  const std::vector<HalfSizeVideo> list_video_resize = session.level.videos();
  for (const std::string& name : scene.Names()) {
    if (scene[name].kind() != Kind::kVideo) continue;
    const bool listed = std::ranges::count(list_video_resize, name, &HalfSizeVideo::video) > 0;
    // Listed and half-size must agree. A listed video of full size would come out too large, and
    // an unlisted half-size one would stay small.
    if (listed == scene[name].IsHalfSize()) continue;
    engine.trace.Error(name + (listed ? " is doubled on entry, so it needs" : " must not have") +
                       " \"half: true\"");
  }
}

void Port::InventoryPopupInit(const std::string& holder) {
  for (const std::string& name : scene[holder].children()) {
    const Obj item = scene[name];
    // Both handlers are copied into the new one before the hover handlers are cleared below, so a
    // tap does what hovering did and then what a tap did.
    item.OnDown([enter = item.Handler(Slot::kEnter), down = item.Handler(Slot::kDown)] {
      if (enter) enter();
      if (down) down();
    });
    item.OnEnter({}).OnLeave({});
  }
}

void Port::ShowPopUp() {
  // Only marks the popup and times its end after 2 seconds; showing it is up to the caller.
  active_popup = true;
  scene[kPopupTimer].StartTimer(kPopupTime, [this] {
    active_popup = false;
    session.text_display.PopupHide();
  });
}

void Port::Scale(bool enable, const std::string& room) {
  const std::string& place = room.empty() ? session.navigation.GetCurrentRoom() : room;
  // Other rooms send false rather than nothing, which switches off the zoom that a hidden-object
  // scene had.
  const bool zoom = enable && place.starts_with("ho_");
  engine.bus.Send(Command_Level_SetZoom, Value::Map({{"zoom", zoom}}));
  engine.platform.Request("SetMultiTouch", zoom);
}

void Port::SetDragMode(bool on) {
  // Remembered so that the destructor turns drags on again only if this object left them off.
  drags_off_ = !on;
  engine.platform.SetDragMode(on);
}

Port::~Port() {
  if (drags_off_) engine.platform.SetDragMode(true);
}

void Port::AndroidBackPressed() {
  if (!session.game.has_state()) return;  // the dialog that asks for a profile must stay
  session.lock_display.LockHide();
  if (session.text_display.GetIntShown()) return;

  const std::string room = session.room.GetCurrent();
  // The close-up is tested before the room, because it lies over it: the first press closes it,
  // and a later one acts on the room.
  if (session.navigation.IsInSubRoom()) {
    session.navigation.CloseSubRoom();
  } else if (room.starts_with("rm_")) {
    BackFromLocation(room);
  } else if (session.level.policy().leads_back()) {
    session.gates.LeaveReplay();
  } else if (!room.empty()) {
    // Reached in rooms without the "rm_" prefix, such as a hidden-object scene, outside a replay.
    // With no room at all the key does nothing.
    engine.bus.Send(Event_ButtonMenu_Click);
  }
}

void Port::BackFromLocation(const std::string& room) {
  // A room's own handler comes first, and only its false lets the usual steps follow.
  if (const auto own = on_back.find(room); own != on_back.end() && own->second()) return;

  Navigation& navigation = session.navigation;
  if (room == "rm_achievements" || room == "rm_collectibles") {
    // The navigation's current room is where these two rooms lead back to; if it has none, they
    // lead to "rm_extra".
    const std::string origin = navigation.GetCurrentRoom();
    navigation.GotoRoom(origin.empty() ? "rm_extra" : origin);
  } else if (room == "rm_moregames" || room == "rm_extra" || room == "rm_sequel") {
    navigation.GotoRoom("rm_menu");
  } else if (room == "rm_menu") {
    // The menu is the last stop, so here the key asks to quit.
    session.menu.MenuQuit();
  } else if (!session.level.is_inmenunow() && session.level.HasRoom(room)) {
    engine.bus.Send(Event_ButtonMenu_Click);
  }
}

}  // namespace ashenveil
