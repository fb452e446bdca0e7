/*
 * Keeps track of the room and close-up the player is in, and starts the moves between them. Room
 * requests pass through the replaceable goto_room to EnterRoom, which records and announces the
 * room before RoomSwitcher fades to it. Close-ups are announced here and flown by the subroom
 * switcher. RoomSwitcher calls back into RunHook at the stages of a switch, and that runs the
 * place's own hook between the handlers added with ZRMeventAdd.
 */
#include "game/shell/navigation.h"

#include <array>

#include "game/shell/event_queue.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/menu_actions.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"
#include "game/shell/subroom_switcher.h"

namespace ashenveil {
namespace {

constexpr Vec kSubroomCentre{512, 350};

// One stage of a transition: the handlers before it, the Place method, the handlers after it.
// Hook's value is the index into the table below, so Hook::kPreClose, which is 2, picks the third
// row.
struct HookCall {
  HookEvent before;
  void (Place::*hook)();
  HookEvent after;
};

// In the order of Hook.
constexpr std::array<HookCall, 4> kHookCalls{{
    {HookEvent::kPreOpenBefore, &Place::PreOpen, HookEvent::kPreOpenAfter},
    {HookEvent::kOpenBefore, &Place::Open, HookEvent::kOpenAfter},
    {HookEvent::kPreCloseBefore, &Place::PreClose, HookEvent::kPreCloseAfter},
    {HookEvent::kCloseBefore, &Place::Close, HookEvent::kCloseAfter},
}};

}  // namespace

Navigation::Navigation(Session& owner)
    : Service(owner),
      goto_room([this](const std::string& room, bool record) { EnterRoom(room, record); }) {}

void Navigation::Init() {
  engine.actions.Add("common.GotoRoom", [this](const Value& args) {
    const std::string room = args.At(0).AsString();
    // Has to precede HasRoom below, which is asked only once the load has been tried. A room that
    // cannot be had leaves the player and the open views as they are.
    if (!session.level.LoadGuestRoom(room)) return engine.trace.Warning("there is no room " + room);
    CloseViews();
    goto_room(room, session.level.HasRoom(room));
  });
  engine.actions.Add("common.GotoSubRoom",
                     [this](const Value& args) { GotoSubRoom(args.At(0).AsString()); });
  engine.actions.Add("common.CloseSubRoom", [this](const Value&) { CloseSubRoom(); });
}

// The room is taken by value, since a caller may pass the reference from GetCurrentRoom, which the
// assignments and handlers here can change.
void Navigation::EnterRoom(std::string room, bool record) {
  if (unrecorded_.contains(room)) {
    session.queue.CallRoomEventHandlers(room);
    // The handlers have just run for this room; clearing `record` keeps them from running again
    // below and leaves the saved room untouched.
    record = false;
  }
  const bool in_chapter = !session.level.is_inmenunow();
  ProgressCommon& common = session.kx_global.Current().common;
  if (in_chapter && record) {
    // Both are written before the handlers run, so a handler that asks for the current room gets
    // the new one.
    current_room_ = common.currentroom = room;
    session.queue.CallRoomEventHandlers(room);
  }
  engine.bus.Send(Command_Level_ResetZoomHO);
  // The exits' highlights, the touch layer and the HUD's popup and hint effects listen.
  session.news.room_entered.Publish(room);

  // Does not depend on `record`: a room that is merely visited still becomes the map's room if it
  // belongs to the level.
  if (in_chapter && room.starts_with("rm_") && session.level.HasRoom(room)) {
    common.currentmaproom = room;
  }
  if (room == "rm_credits") session.menu.SaveGameWinState();
  session.room.Switch(room);
}

const std::string& Navigation::GetCurrentRoom() const {
  return InUnrecordedRoom() ? session.room.GetCurrent() : current_room_;
}

bool Navigation::InUnrecordedRoom() const {
  return !unrecorded_.empty() && unrecorded_.contains(session.room.GetCurrent());
}

void Navigation::GotoStartRoom(const std::string& room) {
  // A copy, because EnterRoom overwrites currentroom on the way.
  const std::string saved = session.kx_global.Current().common.currentroom;
  GotoRoom(session.level.HasRoom(saved) ? saved : room);
}

void Navigation::GotoSubRoom(const std::string& subroom, std::optional<Vec> start) {
  // Asks the switcher rather than current_zz_, which is cleared as soon as closing is requested.
  if (!session.subroom.current().empty() || !scene.Exists(subroom)) return;
  current_zz_ = subroom;
  engine.bus.Send(Command_Level_ResetZoomHO);
  session.news.subroom_changed.Publish(subroom);

  scene.Maybe("obj_hint_obj_int_frame_subroom_button").Delete();
  session.subroom.Open(subroom, start.value_or(engine.input.pointer()), kSubroomCentre);
}

void Navigation::CloseSubRoom() {
  // Cleared before the news goes out, so listeners already find IsInSubRoom false.
  current_zz_.clear();
  session.news.subroom_changed.Publish("");
  session.subroom.Close();
}

void Navigation::CloseViews() {
  if (IsInSubRoom()) CloseSubRoom();
  session.news.views_closed.Publish();
}

bool Navigation::ApplyObj(const std::string& dragged, const std::string& target,
                          bool in_subroom) const {
  if (session.subroom.IsAnim() || in_subroom != IsInSubRoom()) return false;
  return scene[dragged].Overlaps(target);
}

void Navigation::ZRMeventAdd(HookEvent event, const std::string& place, Callback func) {
  if (func) zrm_events_[{event, place}].push_back(std::move(func));
}

void Navigation::ZRMeventRun(HookEvent event, const std::string& place) {
  const auto found = zrm_events_.find({event, place});
  if (found == zrm_events_.end()) return;
  // Adding to the vector during the loop could move its elements; with the copy, a handler added
  // now waits for the next run.
  const std::vector<Callback> handlers = found->second;  // they may add more
  for (const Callback& handler : handlers) engine.Run(handler);
}

// Each step is guarded by itself, so that a fault in one cannot leave a transition half done.
void Navigation::RunHook(Hook hook, std::string place) {
  const HookCall& call = kHookCalls[static_cast<size_t>(hook)];
  ZRMeventRun(call.before, place);
  // The call through the member pointer is virtual, so the place's own override runs.
  if (Place* found = session.level.FindPlace(place)) engine.Run([&] { (found->*call.hook)(); });
  ZRMeventRun(call.after, place);
}

}  // namespace ashenveil
