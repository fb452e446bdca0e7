/*
 * Fades from one room to the next through a black screen. Switch starts the fade out, ChangeRoom
 * swaps the rooms while it is black, and HideBlack and FinishSwitch bring the new one in; the
 * hooks run in the order PreClose, Close, PreOpen, Open. `next_` holds the room asked for until
 * ChangeRoom moves it to `current_`, and `switching_` holds until FinishSwitch.
 */
#include "game/shell/room_switcher.h"

#include <utility>

#include "engine/preload.h"
#include "game/shell/game.h"
#include "game/shell/hud_displays.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/rule_services.h"
#include "game/shell/subroom_switcher.h"

namespace ashenveil {
namespace {

constexpr char BLACK_NAME[] = "spr_room_black_screen";
constexpr double FADE_TIME = 1;  // to black and back

}  // namespace

void RoomSwitcher::Define(const std::string& room) { scene.Maybe(room).AttachTo(kRoomHub); }

void RoomSwitcher::Switch(const std::string& room) {
  next_ = room;
  switching_ = true;
  inventory_hidden_ = false;
  // What it hides for now waits until the room that fades out has let go of its pictures.
  PreloadPictures(engine, room, Hidden::kLater);
  scene[BLACK_NAME].AttachTo(kx_level_internal).SetActive(true).Show().SetAlp(0);
  // The first room has nothing to fade out, so it skips PreClose and the first half of the fade.
  if (current_.empty()) return ChangeRoom();

  session.navigation.RunHook(Hook::kPreClose, current_);
  scene.Maybe(current_).SetInput(false).SetActive(false);
  ShowBlack();
}

void RoomSwitcher::ShowBlack() {
  if (EnteringUnsolvedMiniGame()) HideInventory(true);
  FadeBlack(0, 1, [this] { ChangeRoom(); });
}

// The screen is black. A hook may ask for yet another room, and then that switch takes over.
void RoomSwitcher::ChangeRoom() {
  if (!current_.empty()) PutAway(current_);
  if (is_autosave_) session.game.BeginSave();

  // Leaves next_ empty, so if it is filled after the PreOpen hook, that hook has called Switch,
  // and the black must stay.
  current_ = std::exchange(next_, "");
  const Obj room = scene.Maybe(current_).AttachTo(kx_level_internal);
  session.navigation.RunHook(Hook::kPreOpen, current_);
  room.Show().SetAlp(1).SetActive(false).SetInput(false);
  PreloadPictures(engine, current_);  // the hook may have brought in a video
  if (next_.empty()) HideBlack();
}

void RoomSwitcher::PutAway(const std::string& room) {
  session.navigation.RunHook(Hook::kClose, room);
  scene.Maybe(room).AttachTo(kRoomHub).SetActive(true);

  // Needs next_ still set, hence the call before the exchange in ChangeRoom. If the old room uses
  // a and b and the next one b and c, only a is unloaded.
  const std::vector<std::string> needed = scene.PictureFiles(next_);
  std::vector<std::string> unused = scene.PictureFiles(room);
  for (const std::string& file : needed) std::erase(unused, file);
  engine.display.Unload(unused);
}

void RoomSwitcher::HideBlack() {
  // Catches the first room, which never passed through ShowBlack; here the inventory goes without
  // a fade.
  if (!inventory_hidden_ && EnteringUnsolvedMiniGame()) HideInventory(false);
  FadeBlack(1, 0, [this] {
    const std::string& room = session.navigation.GetCurrentRoom();
    session.news.room_shown.Publish(room);
    FinishSwitch();
  });
}

void RoomSwitcher::FinishSwitch() {
  if (is_autosave_) session.game.FinishSave();
  // Cleared before the Open hook, so that finding it set again afterwards means the hook began
  // another switch, which now owns the flags and the black screen.
  switching_ = false;
  session.navigation.RunHook(Hook::kOpen, current_);
  if (switching_) return;
  const bool covered = !session.subroom.current().empty();
  // Requests to change these flags were ignored during the switch, so they are worked out afresh
  // from whether a close-up is open.
  scene.Maybe(current_).SetInput(!covered).SetActive(!covered);
  scene[BLACK_NAME].Disable().SetAlp(0).AttachTo(kRoomHub);
}

void RoomSwitcher::FadeBlack(double from, double to, Callback end) {
  session.room_lock.LockRm(true);
  scene[BLACK_NAME].SetAlp(from).FadeTo(to, FADE_TIME / 2, Ease::kLinear, [this, end] {
    // Released before `end`, which may start another fade with a lock of its own.
    session.room_lock.LockRm(false);
    end();
  });
}

bool RoomSwitcher::EnteringUnsolvedMiniGame() const {
  // Before the swap the target is in next_, after it in current_. For "mg_yard_chest" the event
  // asked about is "win_yard_chest".
  const std::string& room = next_.empty() ? current_ : next_;
  return room.starts_with("mg_") &&
         session.kx_global.Current().IsUnderWay("win_" + GetObjectName(room));
}

void RoomSwitcher::HideInventory(bool fade) {
  inventory_hidden_ = true;
  session.item_display.InventorySetUsable(false, fade);
}

// During a switch the room's flags are the switch's own, whatever a leaving close-up says.
void RoomSwitcher::SetCurrentRoomActive(bool on) {
  if (current_.empty() || switching_) return;
  if (on) engine.bus.Send(Command_Level_RestoreZoom);
  scene.Maybe(current_).SetActive(on);
}

void RoomSwitcher::SetCurrentRoomInput(bool on) {
  if (!switching_) scene.Maybe(current_).SetInput(on);
}

}  // namespace ashenveil
