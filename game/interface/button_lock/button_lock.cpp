/*
 * Keeps the padlock's two pictures in step with autohide_, and makes a press play a sound, ask for
 * a lock change if the bar is showing, and then close or open the bar.
 */
#include "game/interface/button_lock/button_lock.h"

#include "game/interface/interface.h"
#include "game/interface/inventory/inventory.h"
#include "game/rules/sounds.h"
#include "game/shell/button.h"
#include "game/shell/messages.h"

namespace ashenveil {

void ButtonLock::Init() {
  BindButton(session, {.name = "obj_int_button_lock",
                       .on_press = [this] { MouseDown(); },
                       .glow = "spr_int_button_lock_light",
                       .sound = ""});
}

void ButtonLock::SetLock(bool autohide) {
  autohide_ = autohide;
  scene["spr_int_button_lock"].SetAlp(autohide ? 1 : 0);
  scene["spr_int_button_lock_1"].SetAlp(autohide ? 0 : 1);
  engine.bus.Send(Event_Inventory_Lock_Change, Value::Map({{"changeto", autohide}}));
}

void ButtonLock::MouseDown() {
  // Chosen before the event goes out, so the sound follows the state in which the padlock was
  // pressed.
  session.sounds.SoundSfx(autohide_ ? "reserved/aud_inv_lock" : "reserved/aud_inv_unlock");
  Interface& hud = session.interface;
  const auto* bar = hud.Find<Inventory>();
  if (bar && bar->getInventoryShowState()) {
    engine.bus.Send(Event_ButtonLock_Click);  // comes back as SetLock
  }
  // Read again after the event: if SetLock has already come back, its new value decides between
  // closing and opening.
  if (autohide_) {
    hud.InventoryClose();
  } else {
    hud.InventoryOpen();
  }
}

}  // namespace ashenveil
