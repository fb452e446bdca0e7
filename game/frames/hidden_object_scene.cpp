#include "game/frames/hidden_object_scene.h"

#include <algorithm>
#include <utility>

#include "game/frames/chapter.h"
#include "game/interface/interface.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/music.h"
#include "game/rules/names.h"
#include "game/rules/sounds.h"
#include "game/shell/event_queue.h"
#include "game/shell/level.h"
#include "game/state/saved_state.h"

namespace ashenveil {

HiddenObjectScene::HiddenObjectScene(Session& owner, std::string name, Setup scene_setup)
    : Place(owner, std::move(name)),
      token(GetObjectName(this->name())),
      setup(std::move(scene_setup)) {
  for (int i = 0; i < setup.things; ++i) keys.push_back(KeyOf(i));
}

void HiddenObjectScene::Init() {
  Chapter::Of(session).LoadScene(name());
  const std::string room = "rm_" + setup.location;
  session.level.relations[name()].exitroom = room;
  session.progress.AddHint("win_" + token, {.type = HintType::kWin,
                                            .room = room,
                                            .zz = name(),
                                            .zz_gate = "gho_" + setup.location + "_" + token});
  session.queue.AddSubscriber("win_" + token, [this] { Reward(); });
  for (const std::string& key : keys) {
    scene.Maybe(Named("spr", key)).OnDown([this, key] {
      if (!IsFound(key)) Find(key);
    });
  }
  Describe();
}

// A load also replays a scene that has only been started.
void HiddenObjectScene::Reward() {
  if (!Record().done) return;
  if (!setup.reward.empty()) {
    Chapter::Of(session).items.Give("win_" + token, setup.reward, Named("spr", "win"));
  }
  scene["gho_" + setup.location + "_" + token].Delete();
}

void HiddenObjectScene::PreOpen() {
  session.sounds.SoundEnv("aud_" + setup.location + "_env");
  if (!Record().start) {
    session.hidden_objects.InitHo(token);
    for (const auto& [key, cover] : covers_) session.hidden_objects.SetMarkedTask(token, key);
    Prepare();
  }
  if (!session.progress.IsMet("opn_" + token)) session.progress.SetEventDone("opn_" + token);
  if (!std::exchange(restored_, true)) Restore();
  session.music.SoundHoTheme(true);
  ShowPanel();
}

void HiddenObjectScene::Restore() {
  for (const auto& [key, cover] : covers_) {
    if (session.hidden_objects.IsUnmarkedTask(token, key)) cover.look.Apply(session);
  }
  session.hidden_objects.ProcessHoStart(token);
  for (const std::string& key : keys) {
    if (IsFound(key)) scene.Maybe(Named("spr", key + "_sh")).Delete();
  }
}

void HiddenObjectScene::ShowPanel() {
  if (setup.panel == Panel::kSilhouettes) {
    HoItemList list;
    for (const std::string& key : keys) session.interface.ItemPanelItemAdd(list, key, HintOf(key));
    return session.interface.ItemPanelShow(std::move(list));
  }
  HoTaskList list;
  for (const std::string& key : keys) {
    Interface::TaskPanelTaskAdd(list, key, 1, IsMarked(key), HintOf(key));
  }
  session.interface.TaskPanelShow(std::move(list));
  if (setup.panel == Panel::kOwnList) session.interface.Find<TaskPanel>()->HideTextPanel(token);
}

void HiddenObjectScene::PreClose() {
  session.music.SoundHoTheme(false);
  if (setup.panel == Panel::kSilhouettes) return session.interface.ItemPanelHide();
  session.interface.TaskPanelHide();
}

void HiddenObjectScene::Close() {
  if (setup.panel == Panel::kOwnList) session.interface.Find<TaskPanel>()->ShowTextPanel();
}

void HiddenObjectScene::HoComplete() {
  if (setup.panel == Panel::kSilhouettes) session.hidden_objects.DialogHo_Show();
}

void HiddenObjectScene::Find(const std::string& key) {
  scene.Maybe(Named("spr", key + "_sh")).Delete();
  if (setup.panel == Panel::kSilhouettes) {
    return session.hidden_objects.HoItemFind(Named("spr", key), Named("itm", key));
  }
  session.hidden_objects.HoTaskFind(Named("spr", key), key);
}

HintGroups HiddenObjectScene::HintOf(const std::string& key) const {
  HintGroups groups{{Named("spr", key)}};
  if (const auto cover = covers_.find(key); cover != covers_.end())
    groups.push_back(cover->second.hint);
  return groups;
}

void HiddenObjectScene::Cover(const std::string& key, HintGroup hint, Effect look) {
  covers_[key] = {std::move(hint), std::move(look)};
}

void HiddenObjectScene::Uncover(const std::string& key, const Steps& steps) {
  const auto record = [this, key] { session.hidden_objects.UnmarkTask(token, key); };
  Locked(Steps(steps).Do(record, covers_.at(key).look)).Apply(session);
}

std::string HiddenObjectScene::Named(const std::string& prefix, const std::string& subject) const {
  return prefix + "_" + token + "_" + subject;
}

Obj HiddenObjectScene::Own(const std::string& prefix, const std::string& subject) const {
  return scene[Named(prefix, subject)];
}

bool HiddenObjectScene::IsFound(const std::string& key) const {
  return std::ranges::any_of(Record().found, [&](const auto& find) {
    return find.task == key || find.item == Named("spr", key);
  });
}

EventRecord& HiddenObjectScene::Record() const {
  return session.kx_global.Current().events["win_" + token];
}

}  // namespace ashenveil
