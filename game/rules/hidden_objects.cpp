/*
 * Keeps the state of a hidden-object scene in its event record "win_<name>" and carries each find
 * to the panels and the scene. A find is recorded first, then shown on the panel, and then told to
 * the scene's Place. On a later entry ProcessHoStart deletes the recorded objects. DialogHo_Show
 * records the win through WinScene, and DialogHo_Hide runs the win event and leaves for the exit
 * room; in a replay the first forgets the scene and the second calls go_back.
 */
#include "game/rules/hidden_objects.h"

#include "game/rules/animations.h"
#include "game/rules/complex_items.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/shell/event_queue.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr int kAnalyticsSceneWon = 14;

// May be null, so callers check it. The scene "attic" has the record "win_attic".
EventRecord* WinRecord(Session& session, const std::string& name) {
  return session.progress.RecordOf("win_" + name);
}

// Without a record the find is not kept, but the callers still update the panels and tell the
// scene.
void RecordFind(Session& session, const std::string& name, Find find) {
  EventRecord* win = WinRecord(session, name);
  if (!win) return;
  win->start = true;
  win->found.push_back(std::move(find));
}

}  // namespace

void HiddenObjects::Init() {
  engine.actions.Add("common_impl.HoTaskFind", [this](const Value& args) {
    HoTaskFind(args.At(0).AsString(), args.At(1).AsString());
  });
  engine.actions.Add("common_impl.HoItemFind", [this](const Value& args) {
    HoItemFind(args.At(0).AsString(), args.At(1).AsString());
  });
}

// Wipes finds and marks, so calling it on a later entry would lose the player's progress.
void HiddenObjects::InitHo(const std::string& name) {
  EventRecord* win = WinRecord(session, name);
  if (!win) return;
  win->start = true;
  win->unmark.clear();
  win->found.clear();
}

void HiddenObjects::ProcessHoStart(const std::string& name) {
  const EventRecord* win = WinRecord(session, name);
  if (!win) return;
  for (const Find& find : win->found) {
    // The names come from a save, so only what lies in the scene may go.
    const Obj found = scene.Maybe(find.item.empty() ? find.object : find.item);
    if (found.IsUnder("ho_" + name)) found.Delete();
  }
}

void HiddenObjects::SetMarkedTask(const std::string& name, const std::string& task) {
  // False means still marked. Calling this after UnmarkTask marks the task again.
  if (EventRecord* win = WinRecord(session, name)) win->unmark[task] = false;
}

void HiddenObjects::UnmarkTask(const std::string& name, const std::string& task) {
  EventRecord* win = WinRecord(session, name);
  if (!win) return;
  win->start = true;
  win->unmark[task] = true;
  session.ho_display.TaskPanelTaskUnmark(name, task);
}

// False for a task that is still marked, but also for one that was never marked or has no record.
// Callers can't tell these apart.
bool HiddenObjects::IsUnmarkedTask(const std::string& name, const std::string& task) const {
  const EventRecord* win = WinRecord(session, name);
  return win && win->unmark.contains(task) && win->unmark.at(task);
}

void HiddenObjects::HoTaskFind(const std::string& object, const std::string& task) {
  const std::string name = ShownScene();
  // Recorded before TellScene, so that a scene that reacts to its last find already has the full
  // record.
  RecordFind(session, name, {.task = task, .object = object});
  session.ho_display.TaskPanelTaskComplete(name, task,
                                           object.empty() ? std::nullopt : std::optional(object));
  if (session.level.policy().counts_achievements)
    session.achievement_tally.CountTaskHoAchievement();
  TellScene(task);
}

void HiddenObjects::HoItemFind(const std::string& sprite, const std::string& silhouette) {
  RecordFind(session, ShownScene(), {.item = sprite, .object = sprite});
  session.ho_display.ItemPanelItemRemove(silhouette);
  // Input goes off before the scene is told and the effect starts, so the sprite can't be clicked
  // a second time.
  scene[sprite].SetInput(false);
  TellScene(sprite);
  session.anim.FxAnmObj(sprite);
  if (session.level.policy().counts_achievements)
    session.achievement_tally.CountTaskHoAchievement();
}

void HiddenObjects::DialogHo_Show() {
  const std::string room = session.room.GetCurrent();
  const std::string name = ShownScene();
  const PlayPolicy& policy = session.level.policy();
  const bool replayed_game = policy.leads_back() && room.starts_with("mg_");
  // Only hidden-object scenes known to the level pass, and mini-games just in a replay.
  if (!session.level.HasRoom(room) || !(room.starts_with("ho_") || replayed_game)) return;
  // A scene may ask as well as its panel; a replay forgets the win, so it cannot tell.
  if (!dialog_shown_.insert(name).second) return;

  if (replayed_game) session.minigames.MiniGameHide(name, /*with_win_sound=*/true);
  // A list that the scene draws itself stays, done, beside the dialog until the scene is left; the
  // panels go and the bar comes back only then, as the scene closes, so the bar never fades in
  // over it.
  if (policy.hud == Hud::kChapter && !session.ho_display.HoListIsTheScenes()) {
    session.ho_display.TaskPanelHide();
    session.ho_display.ItemPanelHide();
  }
  if (engine.platform.IsPhone()) engine.platform.Analytics(kAnalyticsSceneWon, name);
  session.ho_display.DialogHoShow();

  // A replay stops here: no win is written and the room to come back to stays as it was.
  if (policy.leads_back()) return session.progress.ForgetScene(name);
  WinScene(name);
  session.achievement_tally.StopHoAchievements();
}

void HiddenObjects::WinScene(const std::string& name) {
  EventRecord* win = WinRecord(session, name);
  if (!win || win->done) return;
  // Set before the news goes out, so a listener that calls back in finds the scene done and
  // changes nothing.
  win->done = true;
  const std::string room = "ho_" + name;
  session.kx_global.Current().common.currentroom = session.level.relations[room].exitroom;
  session.news.scene_won.Publish(name);
}

void HiddenObjects::DialogHo_Hide() {
  // Both names are taken before the win event and the move, either of which may change the current
  // room.
  const std::string room = session.room.GetCurrent();
  const std::string win = "win_" + ShownScene();
  if (session.level.policy().leads_back()) {
    // Empty until the replay chapter sets it.
    if (go_back) go_back();
    return;
  }
  if (!room.starts_with("ho_")) return;
  session.complex_items.CheckInvPlusAfter(win);
  // The win event runs while the scene is still the current room; the move to the exit room
  // follows.
  session.queue.CallEventHandler(win);
  session.navigation.GotoRoom(session.level.relations[room].exitroom);
  session.achievement_tally.ShowHoAchievements();
}

std::string HiddenObjects::ShownScene() const { return GetObjectName(session.room.GetCurrent()); }

// A room without a Place is passed over silently.
void HiddenObjects::TellScene(const std::string& found) {
  if (Place* place = session.level.FindPlace(session.room.GetCurrent())) place->ItemFound(found);
}

}  // namespace ashenveil
