// Mending Olivia. Tristan's sketch is the list: first it shows her eight fragments, then eight
// signs, each of which marks one of her keepsakes.

#include <algorithm>
#include <span>

#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"
#include "game/interface/interface.h"
#include "game/rules/animations.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

// Runs the scene in two stages over one list of 16 keys. In the first, a click on a fragment
// reports the find at once and sends it to its hollow; the eighth turns the paper. In the second,
// a click only selects a keepsake or a sign's zone on the sketch, and Pair reports the find when
// the two share a key, in either order. ShowSecondStage sets the whole second look, at the end of
// the turn and on an opening with all fragments found.
constexpr int kStageSize = 8;
constexpr double kMendTime = 0.6;
constexpr double kFragmentFlightTime = 0.42;
constexpr double kFragmentEndScale = 0.3;
constexpr double kKeepsakeFlightTime = 0.35;
constexpr double kTurnTime = 0.5;
constexpr double kTurnedPaperScale = 1.2;
constexpr double kSelectTime = 0.3;
constexpr double kPairTime = 0.6;
constexpr double kSignFadeTime = 0.4;
constexpr char kSelectSound[] = "aud_clk_chip";

// Each run starts the next from its end callback, so a sign blinks until its animation is stopped
// or replaced.
void Blink(const Obj& sign) {
  sign.Animate(Channel::kAlp, ThereAndBack(0, 1, 0.4), [sign] { Blink(sign); });
}

}  // namespace

class StatueRepair : public HiddenObjectScene {
 public:
  StatueRepair(Session& owner, const std::string& name)
      : HiddenObjectScene(
            owner, name,
            {"inmill", Panel::kWords, 2 * kStageSize, "", "", {.pairs_freely = true}}) {}

  void PreOpen() override {
    HiddenObjectScene::PreOpen();
    SetTaskPanelShown(false);
    selected_item_.clear();
    selected_zone_.clear();
    for (const std::string& key : Fragments()) ShowMended(key);
    if (AllFound(Fragments())) ShowSecondStage();
  }

  void Close() override {
    SetTaskPanelShown(true);
    Own("spr", "win").Detach();  // no reward takes it from the completion dialog
  }

 private:
  void Describe() override {
    for (const std::string& key : Keepsakes()) {
      OnClick(Zone(key).name(), [this, key] { SelectZone(key); });
    }
  }

  HintGroups HintOf(const std::string& key) const override {
    return {{Named("spr", key), IsFragment(key) ? Picture(key).name() : Zone(key).name()}};
  }

  void Find(const std::string& key) override {
    IsFragment(key) ? FindFragment(key) : SelectItem(key);
  }

  // The panel still counts the finds, but out of sight.
  void SetTaskPanelShown(bool shown) {
    session.interface.WidgetSetVisible(InterfaceWidget_TaskPanel, shown);
    scene["int_taskpanel_impl"].SetInput(shown);
  }

  Obj FlyTo(const std::string& key, const Obj& place, double seconds) {
    const Obj thing = Own("spr", key);
    Sparkle(thing, /*with_sound=*/false);
    // The find is reported before the flight, and FindFragment counts on that when it then asks
    // whether all fragments are found.
    session.hidden_objects.HoTaskFind(thing.name(), key);
    return thing.MoveTo(place.PosIn(thing.parent()), seconds);
  }

  // ---- The fragments ----

  void FindFragment(const std::string& key) {
    const Obj hollow = Own("spr", key + "_part1");
    FlyTo(key, hollow, kFragmentFlightTime).ScaleTo(kFragmentEndScale, kFragmentFlightTime);
    Sparkle(hollow, /*with_sound=*/false);
    Own("spr", key + "_part2").FadeTo(1, kMendTime);
    Own("spr", "coner_focus_" + key).FadeTo(1, kMendTime);

    // 0.7 outlasts the flight of 0.42 and the mending of 0.6, so the last fragment is in place
    // before the paper turns.
    Steps steps = Steps().Wait(0.7);
    if (AllFound(Fragments())) steps += TurnPaper();
    Hold(steps);
  }

  Steps TurnPaper() {
    return Steps()
        .Do(Sfx("aud_tool_fall"), [this] { Own("spr", "znaki").FadeTo(1, 0.3); })
        .Await([this](const Callback& next) { DropPictures(next); })
        .Do([this] {
          Own("spr", "paper").ScaleTo(kTurnedPaperScale, kTurnTime);
          Face(1).FadeTo(0, kTurnTime);
          Face(2).Enable().FadeTo(1, kTurnTime);
        })
        .Wait(0.6)
        .Do([this] { RevealSigns(); })
        .Wait(1.3)
        .Do([this] { ShowSecondStage(); });
  }

  void DropPictures(const Callback& fallen) {
    for (const std::string& key : Fragments()) {
      // Only the last key carries the callback, so TurnPaper goes on once, not eight times.
      const Callback end = key == Fragments().back() ? fallen : Callback();
      session.anim.ObjDrop(Picture(key).name(), {.y_max = 2000, .y_min = -600, .func_end = end});
    }
  }

  void RevealSigns() {
    for (const std::string& key : Keepsakes()) {
      // Each zone flashes twice and ends dark at 1.2, when its sign is fully drawn; TurnPaper
      // waits 1.3 before it sets the final look.
      Zone(key).Animate(Channel::kAlp, {{0.3, Ease::kLinear, 1},
                                        {0.6, Ease::kLinear, 0},
                                        {0.9, Ease::kLinear, 1},
                                        {1.2, Ease::kLinear, 0}});
      Sign(key).FadeTo(1, 1.2);
    }
  }

  // ---- The keepsakes and their signs ----

  void SelectItem(const std::string& key) {
    if (key == selected_item_) return;
    Sfx(kSelectSound).Apply(session);
    // The sign's zone was chosen first, so this click completes the pair; otherwise any earlier
    // choice is dropped and this thing waits for its sign.
    if (key == selected_zone_) {
      // A replay pairs without the lock, and so lowers none that another has raised.
      return variant().pairs_freely ? Pair(key).Run(session) : Hold(Pair(key));
    }
    DropSelection();
    selected_item_ = key;
    Blink(Sign(key));
  }

  void SelectZone(const std::string& key) {
    if (key == selected_zone_) return;
    Steps steps = Steps().Do(Sfx(kSelectSound));
    if (key == selected_item_) {
      Zone(key).FadeTo(1, 0.5);
      // The wait of 0.6 lets the zone's fade of 0.5 finish before Pair clears the selection.
      steps.Wait(kPairTime) += Pair(key);
    } else {
      DropSelection();
      selected_zone_ = key;
      Zone(key).FadeTo(1, kSelectTime);
      steps.Wait(0.4);
    }
    Hold(steps);
  }

  void DropSelection() {
    if (!selected_item_.empty()) Sign(selected_item_).FadeTo(1, 0.5);
    if (!selected_zone_.empty()) Zone(selected_zone_).FadeTo(0, kSelectTime);
    selected_item_.clear();
    selected_zone_.clear();
  }

  Steps Pair(const std::string& key) {
    const auto place = [this, key] {
      selected_zone_.clear();  // it stays lit
      // In a replay, a keepsake that was clicked before its zone is cleared here, ahead of
      // DropSelection, which would otherwise fade its sign to a steady light. The sign then goes
      // on blinking.
      const bool blinks_on = variant().pairs_freely && selected_item_ == key;
      if (blinks_on) selected_item_.clear();
      DropSelection();
      // The keepsake's sign leaves the room with it.
      if (!blinks_on) Sign(key).StopAnimations().FadeTo(0, kSignFadeTime);
      Zone(key).SetInput(false);
      const Obj placed = Own("spr", key + "_end");
      // Stays clear until 0.25 and is full at 0.5, while the keepsake takes 0.35 to arrive; the
      // wait of 0.6 covers both.
      placed.Animate(Channel::kAlp, {{0.25, Ease::kLinear, 0}, {0.5, Ease::kLinear, 1}});
      FlyTo(key, placed, kKeepsakeFlightTime);
    };
    // The last one too leaves the sketch as it is, every sign lit, so that the player sees the
    // list done as the scene closes.
    return Steps().Do(place).Wait(kPairTime);
  }

  // ---- The look ----

  void ShowMended(const std::string& key) {
    if (!IsFound(key)) return;
    Own("spr", key + "_part1").Delete();
    Own("spr", key + "_part2").SetAlp(1);
    Own("spr", "coner_focus_" + key).SetAlp(1);
  }

  // Also puts out whatever was selected when the player left.
  void ShowSecondStage() {
    Face(1).Disable();
    Face(2).Enable().SetAlp(1);
    Own("spr", "paper").SetScale(kTurnedPaperScale);
    Own("spr", "znaki").SetAlp(1);
    for (const std::string& key : Keepsakes()) {
      const bool paired = IsFound(key);
      // The finds alone decide the look: a paired key has its sign at 0 and its zone at 1, an
      // unpaired one the reverse. StopAnimations comes first, or a leftover blink would go on
      // changing the alpha set here.
      Sign(key).StopAnimations().SetAlp(paired ? 0 : 1);
      Zone(key).StopAnimations().SetAlp(paired ? 1 : 0).SetInput(!paired);
      Own("spr", key + "_end").SetAlp(paired ? 1 : 0);
      Own("spr", key).SetInput(!paired);
    }
  }

  // ---- Questions ----

  std::span<const std::string> Fragments() const { return std::span(keys).first(kStageSize); }
  std::span<const std::string> Keepsakes() const { return std::span(keys).last(kStageSize); }
  // Compares text, so it depends on the keys standing in alphabetical order: with "hhh" as the
  // eighth, "ccc" is a fragment and "iii" is not.
  bool IsFragment(const std::string& key) const { return key <= Fragments().back(); }
  bool AllFound(std::span<const std::string> stage) const {
    return std::ranges::all_of(stage, [this](const std::string& key) { return IsFound(key); });
  }

  Obj Face(int stage) const { return Own("obj", "paper_stage_" + std::to_string(stage)); }
  Obj Picture(const std::string& key) const { return Own("spr", "coner_" + key); }
  Obj Sign(const std::string& key) const { return Own("spr", "zn_" + key); }
  Obj Zone(const std::string& key) const { return Own("spr", "paper_zn_" + key); }

  // Keys; empty for none.
  std::string selected_item_;
  // At most one of the two is set, as SelectItem and SelectZone go through DropSelection before
  // they set theirs.
  std::string selected_zone_;
};

template struct Made<StatueRepair>;

}  // namespace ashenveil
