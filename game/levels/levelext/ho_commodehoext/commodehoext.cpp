// The chest of drawers in the music school. Four things lie in its top drawer and five in its
// bottom one, and the open top drawer stops the bottom one. The postcard tucked above the top
// drawer can only be pulled out while that drawer is shut; the music box wants its crank first.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"
#include "game/interface/interface.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/sounds.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr std::array<std::string_view, 4> kTopKeys{"jjj", "hhh", "ggg", "iii"};
constexpr std::array<std::string_view, 5> kBottomKeys{"lll", "kkk", "fff", "ccc", "eee"};
constexpr char kCard[] = "ddd";
constexpr char kMusicBox[] = "ccc";
constexpr char kTop[] = "box_top";
constexpr char kBottom[] = "box_bottom";

// What a listed thing's number in the saved state means.
constexpr int kFound = 0;
constexpr int kLeft = 1;
constexpr int kWantsCrank = 2;

constexpr double kDrawerFade = 0.3;

bool InTop(const std::string& key) { return std::ranges::count(kTopKeys, key) > 0; }
bool InBottom(const std::string& key) { return std::ranges::count(kBottomKeys, key) > 0; }

}  // namespace

class CommodeHoExt : public HiddenObjectScene {
 public:
  CommodeHoExt(Session& owner, const std::string& name)
      : HiddenObjectScene(owner, name, {"entrypointext", Panel::kWords, 12, "wicketkeyext"}) {}

  void PreOpen() override {
    HiddenObjectScene::PreOpen();
    for (const std::string& key : keys) {
      if (StateOf(key) != kFound) continue;
      scene.Maybe(Named("spr", key)).Delete();
      scene.Maybe(Named("spr", key + "_sh")).Delete();
    }
    if (StateOf(kCard) == kFound) Delete(CardView("small"), CardView("big")).Apply(session);
    if (StateOf(kMusicBox) < kWantsCrank) ShowCrankInPlace();
    if (StateOf(kMusicBox) == kFound) scene.Maybe(PlacingClip()).Delete();
    if (StateOf(kMusicBox) == kWantsCrank) Own("spr", kMusicBox).SetAlp(0).SetInput(false);
    ShowDrawers();
  }

  bool clk_hint() override {
    const auto takeable = [this](const std::string& key) {
      if (key == kCard) return !IsOpen(kTop);
      const Obj thing = scene.Maybe(Named("spr", key));
      return thing.Exists() && scene[thing.parent()].input();
    };
    const bool only_card_left = std::ranges::all_of(
        keys, [this](const std::string& key) { return key == kCard || StateOf(key) == kFound; });
    if (only_card_left && IsOpen(kTop)) return PointAt({Named("obj", "top_drawer_close")});

    const int count = static_cast<int>(keys.size());
    int first = engine.random.Int(0, count - 1);
    for (int i = 0; i < count; ++i) {
      const std::string& key = keys[(first + i) % count];
      if (StateOf(key) == kLeft && takeable(key)) {
        return PointAt({key == kCard ? CardView("small") : Named("spr", key)});
      }
    }
    first = engine.random.Int(0, count - 1);
    for (int i = 0; i < count; ++i) {
      const std::string& key = keys[(first + i) % count];
      if (StateOf(key) == kFound) continue;
      return PointAt(WayTo(key));
    }
    return true;
  }

 private:
  void Describe() override {
    OnClick(Named("obj", "top_drawer_open"), [this] { MoveDrawer(kTop, true); });
    OnClick(Named("obj", "top_drawer_close"), [this] { MoveDrawer(kTop, false); });
    OnClick(Named("obj", "bottom_drawer_open"), [this] { MoveDrawer(kBottom, true); });
    scene[CardView("small")].OnDown([this] {
      if (!IsFound(kCard)) Find(kCard);
    });
    DescribeCrank();
  }

  void Prepare() override {
    Value& state = Record().state;
    state = Value::Map({{kTop, false}, {kBottom, false}});
    for (const std::string& key : keys) state.Set(key, kLeft);
    state.Set(kMusicBox, kWantsCrank);
  }

  // The line of whatever cannot be taken just now shows in the marked colour.
  bool IsMarked(const std::string& key) const override {
    if (StateOf(key) == kFound) return false;
    if (key == kMusicBox && StateOf(key) == kWantsCrank) return true;
    if (key == kCard) return IsOpen(kTop);
    if (InTop(key)) return !IsOpen(kTop);
    if (InBottom(key)) return !BottomUsable();
    return false;
  }

  HintGroups HintOf(const std::string& key) const override {
    return {{key == kCard ? CardView("small") : Named("spr", key)}};
  }

  void Find(const std::string& key) override {
    Record().state.Set(key, kFound);
    if (key == kMusicBox) scene.Maybe(PlacingClip()).Delete();
    if (key != kCard) {
      Own("spr", key).SetZ(1);
      return HiddenObjectScene::Find(key);
    }
    scene[CardView("big")].Delete();
    scene[CardView("small")].SetZ(1);
    session.hidden_objects.HoTaskFind(CardView("small"), key);
  }

  // ---- The drawers ----

  void MoveDrawer(const char* drawer, bool open) {
    const bool top = drawer == std::string_view(kTop);
    const Obj box = Own("obj", top ? "top_drawer" : "bottom_drawer");
    const auto fade = [=, this] {
      box.FadeTo(open ? 1 : 0, kDrawerFade);
      if (top && StateOf(kCard) != kFound) {
        scene[CardView("big")].FadeTo(open ? 1 : 0, kDrawerFade);
        scene[CardView("small")].FadeTo(open ? 0 : 1, kDrawerFade);
      }
    };
    const Steps move =
        Steps().Do(Sfx(open ? "aud_open_drawer1" : "aud_close_drawer1"), fade).Wait(kDrawerFade);
    Hold(move, [this, drawer, open] {
      Record().state.Set(drawer, open);
      ShowDrawers();
    });
  }

  void ShowDrawers() {
    ShowTopDrawer();
    ShowBottomDrawer();
  }

  void ShowTopDrawer() {
    const bool open = IsOpen(kTop);
    Own("obj", "top_drawer").SetAlp(open ? 1 : 0).SetInput(open);
    Own("obj", "top_drawer_open").SetInput(!open);
    // A postcard that has been found stays gone, whichever way the drawer moves.
    if (StateOf(kCard) != kFound) {
      scene[CardView("small")].SetAlp(open ? 0 : 1).SetInput(!open);
      scene[CardView("big")].SetAlp(open ? 1 : 0).SetInput(open);
    }
    for (const std::string_view key : kTopKeys) Paint(std::string(key));
    Paint(kCard);
  }

  void ShowBottomDrawer() {
    const bool usable = BottomUsable();
    Own("obj", "bottom_drawer").SetAlp(IsOpen(kBottom) ? 1 : 0).SetInput(usable);
    Own("obj", "bottom_drawer_open").SetInput(!IsOpen(kBottom) && !IsOpen(kTop));
    for (const std::string_view key : kBottomKeys) Paint(std::string(key));
  }

  void Paint(const std::string& key) {
    if (StateOf(key) == kFound) return;
    session.interface.Find<TaskPanel>()->SetTaskMark(Named("tsk", key), IsMarked(key));
  }

  bool IsOpen(const char* drawer) const { return State()[drawer].AsBool(); }
  bool BottomUsable() const { return IsOpen(kBottom) && !IsOpen(kTop); }

  // ---- The music box's crank ----

  void DescribeCrank() {
    const std::string crank = Named("spr", "ccc_1");
    const std::string place = Named("obj", "ccc_place");
    const auto fits = [this] { return Own("obj", "bottom_drawer").input() && IsOpen(kBottom); };
    const Vec home = scene[crank].pos();
    const Vec shadow_home = Own("spr", "ccc_1_sh").pos();
    const auto refuse = [=, this] {
      scene[crank].SetPos(home);
      Own("spr", "ccc_1_sh").SetPos(shadow_home).Show().SetAlp(1);
    };
    Draggable(
        crank, place,
        [=, this] {
          if (!fits()) return refuse();
          scene[crank].Delete();
          const Steps wind =
              Steps().Do(Sfx("aud_insert_metal_smal")).Play(PlacingClip(), "ccc_1_use");
          Hold(wind, [this] {
            Record().state.Set(kMusicBox, kLeft);
            ShowCrankInPlace();
            Paint(kMusicBox);
          });
        },
        Sfx("reserved/aud_get"));
    OnClick(place, Bbt("commodehoext_crank"));
  }

  void ShowCrankInPlace() {
    Delete(Named("obj", "ccc_place"), Named("spr", "ccc_1_sh"), Named("spr", "ccc_1"))
        .Apply(session);
    Own("spr", kMusicBox).SetInput(true);
    scene.Maybe(PlacingClip()).Pose("ccc_1_use", kLastFrame);
  }

  // ---- Hints ----

  HintGroup WayTo(const std::string& key) const {
    if (key == kMusicBox && StateOf(key) == kWantsCrank) {
      if (IsOpen(kBottom) && !IsOpen(kTop))
        return {Named("obj", "ccc_place"), Named("spr", "ccc_1")};
      if (IsOpen(kTop)) return {Named("obj", "top_drawer_close")};
      return {Named("obj", "bottom_drawer_open")};
    }
    if (InTop(key)) return {Named("obj", "top_drawer_open")};
    if (InBottom(key)) {
      return {IsOpen(kTop) ? Named("obj", "top_drawer_close") : Named("obj", "bottom_drawer_open")};
    }
    return {};
  }

  bool PointAt(const HintGroup& objects) {
    std::vector<HoHintTarget> targets;
    for (const std::string& object : objects) targets.push_back(HintAt(scene, object));
    if (!targets.empty()) SendHoHint(engine.bus, targets);
    return true;
  }

  // ---- The saved state ----

  int StateOf(const std::string& key) const {
    if (IsFound(key)) return kFound;
    return State()[key].AsInt(key == kMusicBox ? kWantsCrank : kLeft);
  }

  std::string CardView(const std::string& size) const { return Named("spr", "ddd_" + size); }
  std::string PlacingClip() const { return Named("anm", "anim_ccc_1_use"); }
};

template struct Made<CommodeHoExt>;

}  // namespace ashenveil
