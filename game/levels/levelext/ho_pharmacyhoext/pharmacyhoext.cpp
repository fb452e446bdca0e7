// The village pharmacy. Each thing on the list turns into a part of a flower when it is found, and
// the part flies to its place on the chart of the fuchsia. Once all eleven are in, the flower
// comes off the paper as a fresh sprig pinned to the chart: that is the twelfth thing to find.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"
#include "game/interface/interface.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/locks.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/event_queue.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kFlower[] = "lll";
constexpr int kParts = 11;
// The petal place of each key's part on the chart, "spr_pharmacyhoext_<n>".
constexpr std::array<std::pair<const char*, int>, kParts> kPetals{{{"aaa", 11},
                                                                   {"bbb", 7},
                                                                   {"ccc", 6},
                                                                   {"ddd", 1},
                                                                   {"eee", 4},
                                                                   {"fff", 10},
                                                                   {"ggg", 2},
                                                                   {"hhh", 3},
                                                                   {"iii", 5},
                                                                   {"jjj", 9},
                                                                   {"kkk", 8}}};

// What a key's number in the saved state means.
constexpr int kPlaced = 0;
constexpr int kPart = 1;
constexpr int kHidden = 2;

constexpr double kTurnTime = 0.5;
constexpr double kFlightSpeed = 2000;  // units a second
constexpr double kPetalFade = 0.3;
constexpr double kFlowerFade = 0.5;
constexpr double kSprigSwell = 0.8;  // of its size, as it starts to come off the paper
constexpr double kPartArea = 50;
constexpr double kSparkleLife = 5;
constexpr double kFindTime = 0.6;  // the panel's fade of a find
constexpr int kSparkleLayer = 33;
constexpr char kFlyingSparks[] = "assets/interface/resources/effects_ho_fly";

int PetalOf(const std::string& key) {
  const auto found =
      std::ranges::find(kPetals, key, [](const auto& petal) { return std::string(petal.first); });
  return found == kPetals.end() ? 0 : found->second;
}

}  // namespace

class PharmacyHoExt : public HiddenObjectScene {
 public:
  PharmacyHoExt(Session& owner, const std::string& name)
      : HiddenObjectScene(owner, name, {"villageext", Panel::kWords, 12, "fuchsiaext"}) {}

  void PreOpen() override {
    placed_since_shown_ = 0;
    HiddenObjectScene::PreOpen();
    for (const auto& [key, petal] : kPetals) ShowState(key);
    if (AllPlaced()) ShowFlowerGrown();
  }

 private:
  void Describe() override {
    session.queue.AddSubscriber(
        token + "_unmark_" + kFlower, [this] { Own("spr", kFlower).SetAlp(1).SetInput(true); },
        name());
    for (const auto& [key, petal] : kPetals) {
      const std::string part_key = key;
      // A part lies smaller than its place on the chart; its hit area stays the same on screen.
      const Obj part = Own("spr", part_key + "_f");
      const double area = kPartArea / part.scale().x;
      part.SetInputRect(Rect{-area / 2, -area / 2, area, area}).OnDown([this, part_key] {
        event_mdown_key(part_key);
      });
    }
  }

  void Prepare() override {
    session.hidden_objects.SetMarkedTask(token, kFlower);
    Value& state = Record().state;
    state = Value::Map({});
    for (const auto& [key, petal] : kPetals) state.Set(key, kHidden);
  }

  bool IsMarked(const std::string& key) const override { return key == kFlower && !AllPlaced(); }

  HintGroups HintOf(const std::string& key) const override {
    if (key == kFlower) return {{Named("spr", key)}};
    return {{Named("spr", key)}, {Named("spr", key + "_f")}};
  }

  // A placed part's line reads as the part, and the flower's too once it is found.
  void ShowPanel() override {
    session.interface.Find<TaskPanel>()->SetTaskDoneSpecial("_f");
    HiddenObjectScene::ShowPanel();
  }

  void Find(const std::string& key) override {
    if (key != kFlower) return event_mdown_obj(key);
    HiddenObjectScene::Find(key);
    // The parts were counted without an object, so unless they were all in when the list came
    // up, the panel does not ask for the dialog by itself.
    if (placed_since_shown_ > 0) {
      scene[name()].After(kFindTime, [this] { session.hidden_objects.DialogHo_Show(); });
    }
  }

  // ---- The two clicks of a listed thing ----

  // The thing turns into its part of the flower, which can be clicked once it has come.
  void event_mdown_obj(const std::string& key) {
    const Obj item = Own("spr", key);
    if (!item.input() || StateOf(key) != kHidden) return;
    item.SetInput(false);
    setNewTask(key);
    Own("spr", key + "_f").SetActive(true).SetVisible(true).SetAlp(0).FadeTo(1, kTurnTime);
    Record().state.Set(key, kPart);
    sparkle(item, true, kTurnTime);
    const std::string part = Named("spr", key + "_f");
    session.timers.StartTimer(kTurnTime, [this, item, part] {
      item.Disable();
      scene[part].SetInput(true);
    });
  }

  void event_mdown_key(const std::string& key) {
    if (StateOf(key) != kPart) return;
    session.locks.Lock(true);
    const Obj part = Own("spr", key + "_f");
    const Obj petal = Own("spr", std::to_string(PetalOf(key)));
    const Vec from = part.pos();
    const Vec to = petal.pos();
    const double time = std::hypot(to.x - from.x, to.y - from.y) / kFlightSpeed;
    sparkle(part, true, time);
    TaskComplete(key);
    part.MoveTo(to, time, Ease::kSmooth);
    // The part lies as it fell; on its way it rights itself and grows to its place's size.
    part.Animate(Channel::kAng,
                 {{0, Ease::kLinear, part.ang()}, {time, Ease::kSmooth, petal.ang()}})
        .Animate(Channel::kScale,
                 {{0, Ease::kLinear, part.scale()}, {time, Ease::kSmooth, petal.scale()}});
    Record().state.Set(key, kPlaced);
    ++placed_since_shown_;
    petal.SetEnabled(true).Animate(
        Channel::kAlp,
        {{0, Ease::kLinear, 0}, {time, Ease::kLinear, 0}, {time + kPetalFade, Ease::kLinear, 1}},
        [this] { AfterPetal(); });
  }

  // Counted at once, without a fade on the panel: the part is still on its way.
  void TaskComplete(const std::string& key) {
    Own("spr", key + "_f").SetZ(1);
    session.hidden_objects.HoTaskFind("", key);
    set_task_color(key);
  }

  void AfterPetal() {
    if (!AllPlaced()) {
      session.locks.Lock(false);
      return;
    }
    Own("obj", "parts").FadeTo(0, kFlowerFade, Ease::kLinear, [this] {
      session.sounds.SoundSfx("aud_fuschia_appearence");
      ShowFlowerGrown();
      for (const char* grown : {"lll", "lll_shadow"})
        Own("spr", grown).SetAlp(0).FadeTo(1, kFlowerFade);
      // The fresh sprig swells out of the paper to its full size as it comes.
      Own("spr", kFlower)
          .Animate(Channel::kScale,
                   {{0, Ease::kLinear, kSprigSwell}, {kFlowerFade, Ease::kDecelerate, 1.0}});
      session.locks.Lock(false);
    });
  }

  // ---- Looks ----

  void ShowState(const std::string& key) {
    const int state = StateOf(key);
    if (state == kHidden) return;
    Own("spr", key).Disable();
    setNewTask(key);
    if (state == kPart) {
      Own("spr", key + "_f").SetEnabled(true).SetAlp(1);
    } else {
      Own("spr", key + "_f").Disable();
      Own("spr", std::to_string(PetalOf(key))).SetEnabled(true).SetAlp(1);
      set_task_color(key);
    }
  }

  // The drawn flower is gone from the paper, and the fresh fuchsia is pinned in its place.
  void ShowFlowerGrown() {
    if (!session.hidden_objects.IsUnmarkedTask(token, kFlower)) {
      session.hidden_objects.UnmarkTask(token, kFlower);
    }
    session.queue.CallEventHandler(token + "_unmark_" + kFlower);
    Own("obj", "parts").Disable();
    if (IsFound(kFlower)) return;
    Own("spr", kFlower).SetEnabled(true).SetAlp(1);
    Own("spr", "lll_shadow").SetEnabled(true).SetAlp(1);
  }

  // The line of the key names the part it has become.
  void setNewTask(const std::string& key) {
    session.interface.Find<TaskPanel>()->ShowAsFound(Named("tsk", key));
  }

  void set_task_color(const std::string& key) {
    session.interface.Find<TaskPanel>()->GreyOut(Named("tsk", key));
  }

  // Lifted over the scene, the object fades in a trail of sparks over `seconds`.
  void sparkle(const Obj& object, bool with_sound, double seconds) {
    constexpr char kSound[] = "reserved/aud_hide";
    if (with_sound && session.sounds.SoundSfxTick(kSound)) session.sounds.SoundSfx(kSound);
    object.SetZ(kSparkleLayer).SetInput(false);
    const std::string name = "fx_item_name_collect_" + object.name();
    scene.Maybe(name).Delete();
    const Obj sparks = scene.Create(name, Kind::kParticles, object.parent());
    sparks.SetRes(kFlyingSparks).SetInput(false).SetAdditive(true).SetZ(50);
    sparks.EmitOver(object.name()).StartParticles().After(kSparkleLife, [sparks] {
      sparks.Delete();
    });
    object.Animate(
        Channel::kAlp,
        {{0, Ease::kLinear, 1}, {seconds / 2, Ease::kLinear, 1}, {seconds, Ease::kLinear, 0}},
        [object] { object.Disable(); });
  }

  // The list of finds has the last word on what is placed.
  int StateOf(const std::string& key) const {
    if (IsFound(key)) return kPlaced;
    return State()[key].AsInt(kHidden) == kPart ? kPart : kHidden;
  }

  bool AllPlaced() const {
    return std::ranges::all_of(
        kPetals, [this](const auto& petal) { return StateOf(petal.first) == kPlaced; });
  }

  int placed_since_shown_ = 0;
};

template struct Made<PharmacyHoExt>;

}  // namespace ashenveil
