/*
 * Runs a hidden-object scene from loading to reward. Init binds the clicks and lets a subclass
 * declare its covers; PreOpen then readies the saved record and shows the panel, and clicks go
 * through Find to the shared hidden-object rules. What has been found is read back from the record
 * "win_<token>", not kept in this class. A cover's look is applied both at the end of Uncover and
 * by Restore after a load, so it must produce the whole final picture by itself.
 */
#include "game/frames/hidden_object_scene.h"

#include <algorithm>
#include <utility>

#include "game/frames/chapter.h"
#include "game/interface/interface.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/rules/animations.h"
#include "game/rules/cursors.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/music.h"
#include "game/rules/sounds.h"
#include "game/shell/event_queue.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr double kCarriedLayer = 100;
// Shared by the three fades of a mend, so the loose piece is gone just as the fitted one and its
// shadow are fully there.
constexpr double kMendTime = 0.3;
// Below the remark band, above the panel and the round buttons, and on the narrowest screen.
constexpr Rect kReach{40, 110, 944, 490};
constexpr char kFlyingSparks[] = "assets/interface/resources/effects_ho_fly";

}  // namespace

// The token is taken from this->name(), because the parameter has already been moved from.
HiddenObjectScene::HiddenObjectScene(Session& owner, std::string name, Setup scene_setup)
    : Place(owner, std::move(name)),
      token(GetObjectName(this->name())),
      setup(std::move(scene_setup)) {
  // Twelve things get the keys "aaa" to "lll". More than 26 would run past the letter z.
  for (int i = 0; i < setup.things; ++i) keys.push_back(KeyOf(i));
}

// The scene is loaded first, because the bindings below and those made in Describe look up its
// objects.
void HiddenObjectScene::Init() {
  Chapter::Of(session).LoadScene(name());
  const std::string room = "rm_" + setup.location;
  session.level.relations[name()].exitroom = room;
  session.progress.AddHint("win_" + token, {.type = HintType::kWin,
                                            .room = room,
                                            .zz = name(),
                                            .zz_gate = "gho_" + setup.location + "_" + token});
  if (session.level.policy().gives_rewards) {
    session.queue.AddSubscriber("win_" + token, [this] { Reward(); });
  }
  for (const std::string& key : keys) {
    scene.Maybe(Named("spr", key)).OnDown([this, key] {
      // A second click on a thing already found is ignored.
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
  // This stands outside the reward test: a won scene loses its gate even if it gives no item.
  scene.Maybe("gho_" + setup.location + "_" + token).Delete();
}

void HiddenObjectScene::PreOpen() {
  // The replay's ambience comes first, then the scene's, then the location's: with neither set,
  // location "wagon" plays "aud_wagon_env".
  const std::string& ambience = variant().ambience.empty() ? setup.ambience : variant().ambience;
  session.sounds.SoundEnv(ambience.empty() ? "aud_" + setup.location + "_env" : ambience);
  // A replay that was closed between its last find and its dialog has nothing left to find.
  if (session.level.policy().leads_back() && Record().done) session.progress.ForgetScene(token);
  // A record that is not started or does not add up is begun afresh. The covers are marked before
  // Restore runs, since it asks which of them have been unmarked.
  if (!Record().start || !AreFindsSound()) {
    session.hidden_objects.InitHo(token);
    for (const auto& [key, cover] : covers_) session.hidden_objects.SetMarkedTask(token, key);
    Prepare();
  }
  if (!session.progress.IsMet("opn_" + token)) session.progress.SetEventDone("opn_" + token);
  // The exchange returns the old flag and sets it, so Restore runs on the first entry only. It
  // comes after the record has been checked and, if need be, begun again.
  if (!std::exchange(restored_, true)) Restore();
  session.music.SoundHoTheme(true);
  ShowPanel();
}

// A damaged save could take a thing from the scene that the list still asks for, or leave nothing
// to find in a scene that is not won.
bool HiddenObjectScene::AreFindsSound() const {
  // Holds each key as often as its line asks for it, and every recorded find strikes one off. With
  // a count of 2 for "aaa", two finds pass and a third finds no match, so the record is rejected.
  std::vector<std::string> left;
  for (const std::string& key : keys) left.insert(left.end(), CountOf(key), key);
  for (const auto& find : Record().found) {
    const auto is_its_key = [&](const std::string& key) {
      // Silhouette finds are recognised by their item, the others by their task. For the latter an
      // object, if recorded, must contain the key after an underscore, as "spr_tok_aaa" does for
      // "aaa".
      if (setup.panel == Panel::kSilhouettes) return find.item == Named("spr", key);
      const bool takes_own =
          find.object.empty() || find.object.find("_" + key) != std::string::npos;
      return find.task == key && find.item.empty() && takes_own;
    };
    const auto left_for_it = std::ranges::find_if(left, is_its_key);
    if (left_for_it == left.end()) return false;
    left.erase(left_for_it);
  }
  return Record().done || !left.empty();
}

// Puts on the end state directly, without playing the steps that led to it. An override that still
// wants the covers and shadows brought up to date has to call this one.
void HiddenObjectScene::Restore() {
  for (const auto& [key, cover] : covers_) {
    if (session.hidden_objects.IsUnmarkedTask(token, key)) cover.look.Apply(session);
  }
  session.hidden_objects.ProcessHoStart(token);
  for (const std::string& key : keys) {
    // Find deletes this shadow in play, so a loaded scene has to do the same.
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
    Interface::TaskPanelTaskAdd(list, key, CountOf(key), IsMarked(key), HintOf(key));
  }
  session.interface.TaskPanelShow(std::move(list));
  // The scene's own list still needs the task lines added above; only their text is hidden.
  if (setup.panel == Panel::kOwnList) session.interface.Find<TaskPanel>()->HideTextPanel(token);
}

void HiddenObjectScene::PreClose() {
  session.music.SoundHoTheme(false);
  if (setup.panel == Panel::kSilhouettes) return session.interface.ItemPanelHide();
  session.interface.TaskPanelHide();
}

// Undoes the HideTextPanel of ShowPanel, since the task panel belongs to the interface and not to
// this scene.
void HiddenObjectScene::Close() {
  if (setup.panel == Panel::kOwnList) session.interface.Find<TaskPanel>()->ShowTextPanel();
}

void HiddenObjectScene::HoComplete() {
  if (setup.panel == Panel::kSilhouettes) session.hidden_objects.DialogHo_Show();
}

// The panel kind picks the call, and with it the form in which IsFound and AreFindsSound expect
// the find.
void HiddenObjectScene::Find(const std::string& key) {
  scene.Maybe(Named("spr", key + "_sh")).Delete();
  if (setup.panel == Panel::kSilhouettes) {
    return session.hidden_objects.HoItemFind(Named("spr", key), Named("itm", key));
  }
  session.hidden_objects.HoTaskFind(Named("spr", key), key);
}

// The first group is the thing itself, the second the action that uncovers it. The second is added
// even if the cover has already gone.
HintGroups HiddenObjectScene::HintOf(const std::string& key) const {
  HintGroups groups{{Named("spr", key)}};
  if (const auto cover = covers_.find(key); cover != covers_.end())
    groups.push_back(cover->second.hint);
  return groups;
}

// Belongs in Describe: PreOpen marks only the covers it knows when the record is begun. A second
// call for the same key replaces the first.
void HiddenObjectScene::Cover(const std::string& key, HintGroup hint, Effect look) {
  covers_[key] = {std::move(hint), std::move(look)};
}

// The task is unmarked after the given steps, together with the final look. The key must have been
// given to Cover, as at() throws for an unknown one.
void HiddenObjectScene::Uncover(const std::string& key, const Steps& steps) {
  const auto record = [this, key] { session.hidden_objects.UnmarkTask(token, key); };
  Hold(Steps(steps).Do(record, covers_.at(key).look));
}

void HiddenObjectScene::CoverUntilClicked(const std::string& key, const Steps& steps,
                                          const Effect& look) {
  const std::string zone = Named("obj", key + "_unmark");
  // The zone is deleted as part of the look, so it is gone after a load as well as after the
  // click.
  Cover(key, {zone}, All(Delete(zone), Enable(Named("spr", key)), look));
  OnClick(zone, [=, this] { Uncover(key, steps); });
}

void HiddenObjectScene::CoverUntilMended(const std::string& key, const std::string& sound,
                                         const std::string& shadow) {
  const Obj thing = Own("spr", key);
  const Obj piece = Own("spr", key + "_tounmark");
  const Obj fitted = Own("spr", key + "_dop");
  const Obj cast = scene.Maybe(shadow);
  const std::string place = Named("obj", key + "_place");
  // These are the end values of the fades below, so a loaded scene shows the mended thing without
  // playing them.
  Cover(key, {place, piece.name()},
        All(Delete(piece.name(), place), InputOn(thing.name(), fitted.name()),
            Alpha(fitted.name(), 1), [cast] { cast.SetAlp(1); }));
  fitted.OnDown([thing] { thing.Call(Slot::kDown); });  // clicks do not bubble
  OnClick(place, Bbt("ho_missing_piece"));

  const auto fade = [=] {
    piece.FadeTo(0, kMendTime);
    cast.FadeTo(1, kMendTime);
  };
  // The two fades in the lambda start without being waited for; the Fade step lasts equally long
  // and holds back the look, which deletes the piece.
  const Steps mend = Steps().Do(Sfx(sound), fade).Fade(fitted.name(), 1, kMendTime);
  Draggable(piece.name(), place, [=, this] { Uncover(key, mend); });
}

// The handler keeps its own copy of the effect and takes no lock; steps that need one go through
// Hold.
void HiddenObjectScene::OnClick(const std::string& zone, const Effect& effect) {
  session.cursors.ShowOver(scene[zone], CURSOR_HAND);
  scene[zone].OnDown([=, this] { effect.Apply(session); });
}

void HiddenObjectScene::Hold(const Steps& steps, const Effect& afterwards) {
  Locked(steps, afterwards).Apply(session);
}

// Call this while the piece and its shadow still lie in their starting places, because the offset,
// layer and home used by later drops are measured here, once.
void HiddenObjectScene::Draggable(const std::string& piece, const std::string& target,
                                  const Effect& used, const Effect& picked_up,
                                  const Effect& missed) {
  const Obj carried = scene[piece];
  const Obj shadow = scene.Maybe(piece + "_sh");
  session.cursors.ShowOver(carried, CURSOR_GET);
  carried.SetDrag(true).OnDragStart([=, this] {
    session.cursors.SetCursor(CURSOR_NULL);
    carried.SetZ(kCarriedLayer);
    shadow.Hide();
    picked_up.Apply(session);
  });
  // With the piece at (100, 200) and the shadow at (104, 210) the offset is (4, 10), so a piece
  // left at (300, 250) gets its shadow at (304, 260).
  const Vec shadow_offset = shadow.pos() - carried.pos();
  carried.OnDrop([=, this, layer = carried.pos_z(), home = carried.pos()] {
    session.cursors.SetCursor(CURSOR_DEFAULT);
    // On a hit the layer and the shadow are not restored; `used` has to deal with the piece.
    if (carried.Overlaps(target)) return used.Apply(session);
    missed.Apply(session);
    // The piece is settled before its shadow, which is placed from the final position.
    KeepInReach(carried.SetZ(layer), home);
    shadow.SetPos(carried.pos() + shadow_offset).Show();
  });
}

// A piece of the scene's own list goes back to its place there.
void HiddenObjectScene::KeepInReach(const Obj& piece, Vec home) const {
  // The centre is what must stay in reach, from 40 to 984 across. A centre at x 1000 is clamped to
  // 984, which moves the piece 16 to the left.
  const Vec at = piece.ScreenCentre();
  const Vec within{std::clamp(at.x, kReach.x, kReach.x + kReach.w),
                   std::clamp(at.y, kReach.y, kReach.y + kReach.h)};
  // Only a piece that fell out of reach and is not under the scene's own object goes home;
  // elsewhere it is just shifted.
  const bool goes_home = within != at && !piece.IsUnder(name());
  piece.SetPos(goes_home ? home : piece.pos() + within - at);
}

// Needs at least one candidate for the random draw. If all the groups are empty, no hint is sent.
void HiddenObjectScene::PointAtOneOf(const HintGroups& candidates) {
  const int count = static_cast<int>(candidates.size());
  const int first = engine.random.Int(0, count - 1);
  for (int i = 0; i < count; ++i) {
    // The index wraps round, so each group gets its turn: with three groups and a start at 2 the
    // order is 2, 0, 1.
    const HintGroup& group = candidates[(first + i) % count];
    for (const std::string& object : group) {
      HoHintTarget target = HintAt(scene, object);
      target.itempanel = scene[object].props().drag || !scene[object].IsUnder(name());
      SendHoHint(engine.bus, {target});
    }
    if (!group.empty()) return;
  }
}

void HiddenObjectScene::Sparkle(const Obj& object, bool with_sound) {
  session.anim.FxAnmObj(object.name(), kFlyingSparks, with_sound);
}

// Outside a replay the defaults are returned, so callers can read a flag without asking for the
// policy. The static keeps the reference valid.
const HiddenObjectScene::ReplayVariant& HiddenObjectScene::variant() const {
  static const ReplayVariant kChapterWay;
  return session.level.policy().leads_back() ? setup.replay : kChapterWay;
}

// For the token "tok" this gives "spr_tok_aaa", and in its replay "spr_tokscr_aaa".
std::string HiddenObjectScene::Named(const std::string& prefix, const std::string& subject) const {
  return prefix + "_" + token + "_" + subject;
}

Obj HiddenObjectScene::Own(const std::string& prefix, const std::string& subject) const {
  return scene[Named(prefix, subject)];
}

// True from the first find on, even for a key whose CountOf is higher.
bool HiddenObjectScene::IsFound(const std::string& key) const {
  return std::ranges::any_of(Record().found, [&](const auto& find) {
    return find.task == key || find.item == Named("spr", key);
  });
}

const Value& HiddenObjectScene::State() const { return Record().state; }

// Looked up afresh on every call, so no reference is kept to a record of an earlier state.
EventRecord& HiddenObjectScene::Record() const {
  return session.kx_global.Current().events["win_" + token];
}

}  // namespace ashenveil
