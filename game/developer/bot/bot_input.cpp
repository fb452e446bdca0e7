/*
 * Gives the bot its hands: handlers looked up by event name, and input sent through the engine's
 * own input. The four registries share one lookup, and a later handler for an event replaces the
 * earlier one. A click is a press and a release at one point, while a drag is split in two,
 * because the object picked up is looked for only after a delay.
 */
#include <fmt/format.h>

#include "engine/engine.h"
#include "game/developer/bot/bot.h"
#include "game/rules/timers.h"
#include "game/session.h"

namespace ashenveil {
namespace {

constexpr double kDragDropDelay = 0.65;
constexpr char kTransporter[] = "kx_interface_transporter";
constexpr char kInventoryHolder[] = "itm_int_inventory_";

}  // namespace

void Bot::AddForceHandler(const std::string& event, Handler handler) {
  ForceHandler_events[event] = std::move(handler);
}
void Bot::AddActionHandler(const std::string& event, Handler handler) {
  ActionHandler_events[event] = std::move(handler);
}
void Bot::AddStackHandler(const std::string& event, Handler handler) {
  StackHandler_events[event] = std::move(handler);
}
void Bot::AddLockHandler(const std::string& event, Handler handler) {
  LockHandler_events[event] = std::move(handler);
}

// True only when a handler is registered, is not empty and itself answers true; an absent handler
// and one that declines look the same to the caller.
bool Bot::Execute(const std::map<std::string, Handler>& registry, const std::string& event) {
  const auto found = registry.find(event);
  return found != registry.end() && found->second && found->second();
}

// A clicker key in the configuration says that somebody else plays the event: the bot announces
// it once, and waits.
bool Bot::ExecuteActionHandler(const std::string& event) {
  // The lookup puts "bot." in front, so win_code is governed by the key bot.clicker.win_code,
  // which wins over a registered handler.
  if (const auto clicker =
          BotGetConfigParam(session_.engine.config, "clicker." + event, BotParamKind::kString)) {
    if (!ExecuteActionHandler_clicker.contains(event)) {
      ExecuteActionHandler_clicker[event] = clicker->AsString();
      BotLog("ExecuteActionHandler from config >> " + event);
      BotLog(clicker->AsString());
    }
    return true;
  }
  return Execute(ActionHandler_events, event);
}

void Bot::InjectKey(int code) { session_.engine.input.KeyPress(code); }

void Bot::BotMouseDown(Vec point) { session_.engine.input.Down(point); }
void Bot::BotMouseUp(Vec point) { session_.engine.input.Up(point); }
void Bot::BotMouseMove(Vec point) { session_.engine.input.Move(point); }
// The pointer leaves the field: nothing is under it any more.
void Bot::BotMouseLeave(Vec /*point*/) {
  session_.engine.input.Move({-kFieldWidth, -kFieldHeight});
}

void Bot::BotMouseClick(Vec point) {
  BotMouseDown(point);
  BotMouseUp(point);
}

void Bot::BotMouseDragDrop(Vec take, Vec drop) {
  BotMouseDown(take);
  BotMouseMove(drop);
  Later(kDragDropDelay, [this, drop] {
    Scene& scene = session_.scene;
    const std::vector<std::string> held = scene[kTransporter].children();
    // Anything but exactly one carried object leaves nothing definite to drop, so the drag ends
    // here.
    if (held.size() != 1) return;
    std::string dragged = held.front();
    if (dragged.starts_with(kInventoryHolder)) {
      const std::vector<std::string> inside = scene[dragged].children();
      if (inside.empty()) return;
      dragged = inside.front();
    }
    const Obj object = scene[dragged];
    const Vec kept = object.pos();
    const Callback drop_handler = object.Handler(Slot::kDrop);
    const bool realdrag = object.props().realdrag;
    // For this drop the object's handler is wrapped: the object is moved to the drop point,
    // converted to its parent's coordinates, the old handler runs, and the position is restored if
    // the object still exists.
    object.OnDrop([&scene, dragged, kept, drop_handler, drop] {
      const Obj carried = scene[dragged];
      carried.OnDrop(drop_handler);
      carried.SetPos(scene.Maybe(carried.parent()).ToLocal(drop));
      if (drop_handler) drop_handler();
      if (carried.Exists()) carried.SetPos(kept);
    });
    // With realdrag the release makes the drop; otherwise a second press does.
    if (realdrag) {
      BotMouseUp(drop);
    } else {
      BotMouseDown(drop);
    }
  });
}

}  // namespace ashenveil
