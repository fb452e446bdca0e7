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
      : HiddenObjectScene(owner, name,
                          {"entrypointext",
                           Panel::kWords,
                           12,
                           "wicketkeyext",
                           "",
                           {.ambience = "aud_entrypoint_env", .piece_fits_while_open = true}}) {}

  void PreOpen() override {
    HiddenObjectScene::PreOpen();
    for (const std::string& key : keys) {
      if (StateOf(key) != kFound) continue;
      scene.Maybe(Named("spr", key)).Delete();
      scene.Maybe(Named("spr", key + "_sh")).Delete();
    }
    if (StateOf(kCard) == kFound) Delete(CardView("small"), CardView("big")).Apply(session);
    if (StateOf(kMusicBox) < kWantsCrank) unmark_ccc_end();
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
    if (only_card_left && IsOpen(kTop)) return HintShow({Named("obj", "top_drawer_close")});

    const int count = static_cast<int>(keys.size());
    int first = engine.random.Int(0, count - 1);
    for (int i = 0; i < count; ++i) {
      const std::string& key = keys[(first + i) % count];
      if (StateOf(key) == kLeft && takeable(key)) {
        return HintShow({key == kCard ? CardView("small") : Named("spr", key)});
      }
    }
    first = engine.random.Int(0, count - 1);
    for (int i = 0; i < count; ++i) {
      const std::string& key = keys[(first + i) % count];
      if (StateOf(key) == kFound) continue;
      return HintShow(WayTo(key));
    }
    return true;
  }

 private:
  void Describe() override {
    OnClick(Named("obj", "top_drawer_open"), [this] { top_open(); });
    OnClick(Named("obj", "top_drawer_close"), [this] { top_close(); });
    OnClick(Named("obj", "bottom_drawer_open"), [this] { bottom_open(); });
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

  void Find(const std::string& key) override { event_mdown(key); }

  // A click on a listed thing that can be taken; the frame lets each be found once.
  void event_mdown(const std::string& key) {
    TaskComplete(key);
    Record().state.Set(key, kFound);
    if (key == kMusicBox) scene.Maybe(PlacingClip()).Delete();
    if (key == kCard) scene[CardView("big")].Delete();
  }

  // The shadow goes too, where the thing has one.
  void TaskComplete(const std::string& key) {
    if (key != kCard) {
      Own("spr", key).SetZ(1);
      return HiddenObjectScene::Find(key);
    }
    scene[CardView("small")].SetZ(1);
    session.hidden_objects.HoTaskFind(CardView("small"), key);
  }

  // ---- The drawers ----

  void top_open() { MoveDrawer(kTop, true); }
  void top_close() { MoveDrawer(kTop, false); }
  void bottom_open() { MoveDrawer(kBottom, true); }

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
    top_check();
    bottom_check();
  }

  void top_check() {
    const bool open = IsOpen(kTop);
    Own("obj", "top_drawer").SetAlp(open ? 1 : 0).SetInput(open);
    Own("obj", "top_drawer_open").SetInput(!open);
    // A postcard that has been found stays gone, whichever way the drawer moves.
    if (StateOf(kCard) != kFound) {
      scene[CardView("small")].SetAlp(open ? 0 : 1).SetInput(!open);
      scene[CardView("big")].SetAlp(open ? 1 : 0).SetInput(open);
    }
    for (const std::string_view key : kTopKeys) set_task_color(std::string(key));
    set_task_color(kCard);
  }

  void bottom_check() {
    const bool usable = BottomUsable();
    Own("obj", "bottom_drawer").SetAlp(IsOpen(kBottom) ? 1 : 0).SetInput(usable);
    Own("obj", "bottom_drawer_open").SetInput(!IsOpen(kBottom) && !IsOpen(kTop));
    for (const std::string_view key : kBottomKeys) set_task_color(std::string(key));
  }

  void set_task_color(const std::string& key) {
    if (StateOf(key) == kFound) return;
    session.interface.Find<TaskPanel>()->SetTaskMark(Named("tsk", key), IsMarked(key));
  }

  bool IsOpen(const char* drawer) const { return State()[drawer].AsBool(); }
  bool BottomUsable() const { return IsOpen(kBottom) && !IsOpen(kTop); }

  // ---- The music box's crank ----

  // The frame carries the crank; these say what its pick-up and its drop do here.
  void DescribeCrank() {
    crank_home_ = Own("spr", "ccc_1").pos();
    shadow_home_ = Own("spr", "ccc_1_sh").pos();
    // Let go anywhere else it goes home too: it could fall where a drawer's front covers it.
    Draggable(
        Named("spr", "ccc_1"), Named("obj", "ccc_place"), [this] { event_dragdrop_ccc(); },
        [this] { event_startdrag_ccc(); }, [this] { CrankHome(); });
    OnClick(Named("obj", "ccc_place"), Bbt("commodehoext_crank"));
  }

  void event_startdrag_ccc() { session.sounds.SoundSfx("reserved/aud_get"); }

  // Let go over the music box: it fits only while the bottom drawer is out and free; in a replay,
  // whenever it is out.
  void event_dragdrop_ccc() {
    const bool reachable = variant().piece_fits_while_open || Own("obj", "bottom_drawer").input();
    if (reachable && IsOpen(kBottom)) {
      Own("spr", "ccc_1").Delete();
      return unmark_ccc();
    }
    CrankHome();
  }

  void CrankHome() {
    Own("spr", "ccc_1").SetPos(crank_home_);
    Own("spr", "ccc_1_sh").SetPos(shadow_home_).Show().SetAlp(1);
  }

  void unmark_ccc() {
    const Steps wind = Steps().Do(Sfx("aud_insert_metal_smal")).Play(PlacingClip(), "ccc_1_use");
    Hold(wind, [this] {
      Record().state.Set(kMusicBox, kLeft);
      unmark_ccc_end();
      set_task_color(kMusicBox);
    });
  }

  void unmark_ccc_end() {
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

  bool HintShow(const HintGroup& objects) {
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

  Vec crank_home_;
  Vec shadow_home_;
};

template struct Made<CommodeHoExt>;

}  // namespace ashenveil
