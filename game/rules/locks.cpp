/*
 * Keeps the switches that shut out input and mirrors each change on the lock display. The main,
 * room and custom locks are stored here and announced to the developer's news, and IsBusy joins
 * them with the state of the port and of the room and close-up switchers.
 */
#include "game/rules/locks.h"

#include <utility>

#include "game/rules/port.h"
#include "game/shell/game.h"
#include "game/shell/hud_displays.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"
#include "game/shell/subroom_switcher.h"

namespace ashenveil {

void Locks::Init() {
  engine.actions.Add("common_impl.Lock", [this](const Value& args) { Lock(args.At(0).AsBool()); });
  engine.actions.Add("common_impl.LockRm",
                     [this](const Value& args) { LockRm(args.At(0).AsBool()); });
  engine.actions.Add("common_impl.LockTask",
                     [this](const Value& args) { LockTask(args.At(0).AsBool()); });
  engine.actions.Add("common_impl.LockCustom", [this](const Value& args) {
    LockCustom(args.At(0).AsString(), args.At(1).AsBool());
  });
}

bool Locks::Lock(bool locked) {
  // Exchange keeps the old state for the answer below: raising a raised lock gives false, while a
  // first raise or any lowering gives true.
  const bool was_locked = std::exchange(locked_, locked);
  if (locked) {
    session.lock_display.LockShow();
  } else {
    session.lock_display.LockHide();
  }
  TellDeveloper();
  return !(locked && was_locked);
}

void Locks::LockRm(bool locked) {
  room_locked_ = locked;
  if (locked) {
    session.lock_display.LockShowRm();
  } else {
    session.lock_display.LockHideRm();
  }
  TellDeveloper();
}

void Locks::LockTask(bool locked) {
  // The task lock lives in the display alone, so IsBusy doesn't count it.
  if (locked) {
    session.lock_display.LockShowTask();
  } else {
    session.lock_display.LockHideTask();
  }
}

void Locks::LockCustom(const std::string& name, bool locked) {
  if (locked) {
    // A set holds each name once, so two raises of one name end with a single release.
    custom_.insert(name);
    session.lock_display.LockShowCustom(name);
  } else {
    custom_.erase(name);
    session.lock_display.LockHideCustom(name);
  }
  TellDeveloper();
}

bool Locks::IsBusy() const {
  return locked_ || room_locked_ || !custom_.empty() || session.port.IsTapBlocked() ||
         session.room.IsSwitching() || session.subroom.IsAnim();
}

void Locks::TellDeveloper() const {
  // Room and custom locks are merged into the second flag.
  session.news.locks_changed.Publish(locked_, room_locked_ || !custom_.empty());
}

}  // namespace ashenveil
