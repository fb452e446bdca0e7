// The cupboard behind the bear. Every three finds free a dove; four doves open the cupboard.

#include <algorithm>

#include "game/frames/made.h"
#include "game/frames/stepped_scene.h"
#include "game/interface/interface.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/rules/hidden_objects.h"

namespace ashenveil {
namespace {

constexpr int kDoves = 4;
constexpr int kGroupSize = 3;
// Twelve things fly to the list, three for each of the four doves. The item in the cupboard is not
// one of them, which is why the scene is built with one thing more.
constexpr int kListed = kDoves * kGroupSize;
// Steps left for something that cannot be taken or used yet. It moves on to kReady and at last to
// kDone, and a test for "below kCovered" takes in both of those.
constexpr int kCovered = 2;

constexpr char kInSack[] = "ddd";
constexpr char kBehindCurtain[] = "kkk";
constexpr char kInCupboard[] = "mmm";

// Must stay under the 0.4 s wait in Find, so that a thing has landed before its find is counted.
constexpr double kFlightTime = 0.35;
constexpr double kListedScale = 0.3;
constexpr Vec kPanelSlide{0, 150};
constexpr double kOpeningTime = 0.5;
// A dove that has gone home leaves its slot in the list dim, so that it does not read as one to
// free.
constexpr double kSpentSlot = 0.3;

// Groups, panels and doves are counted from 0.
std::string Number(int group) { return std::to_string(group + 1); }
// The same text, "dove_1" for group 0, serves as the sprite's name and as the dove's key in the
// step table.
std::string Dove(int group) { return "dove_" + Number(group); }
std::string InsertClip(int group) { return "anim_amulet" + Number(group); }

// The doves start out of reach like the two covered things, but no click uncovers them: FreeDove
// does that at the third find of their group.
SteppedScene::StepTable CoveredAtFirst() {
  SteppedScene::StepTable table{{kInSack, kCovered}, {kBehindCurtain, kCovered}};
  for (int group = 0; group < kDoves; ++group) table[Dove(group)] = kCovered;
  return table;
}

}  // namespace

// The steps left for the sack, the curtain and the doves hold the progress, and ShowSteps sets the
// look from them. The third find of a group adds FreeDove to its steps, the freed dove is dragged
// to PlaceDove, and the fourth dove placed runs OpenCupboard. A thing's group is worked out both
// from its first letter and from its position in `keys`, so the keys must stay in alphabetical
// order.
class BearHo : public SteppedScene {
 public:
  BearHo(Session& owner, const std::string& name)
      : SteppedScene(owner, name, {"hunterhome", Panel::kOwnList, kListed + 1, "crook"},
                     CoveredAtFirst()) {}

  bool clk_hint() override {
    HintGroups candidates;
    for (int i = 0; i < kListed; ++i) candidates.push_back(NextStepOf(keys[i]));
    for (int group = 0; group < kDoves; ++group) {
      const HintGroup dove{Named("spr", Dove(group)), Mark(group).name()};
      // A dove is worth a hint only between being freed and being placed. Otherwise it adds an
      // empty group, as NextStepOf does for a thing already found.
      candidates.push_back(StepsLeft(Dove(group)) == kReady ? dove : HintGroup());
    }
    PointAtOneOf(DovesPlaced() == kDoves ? HintGroups{{Named("spr", kInCupboard)}} : candidates);
    return true;
  }

 private:
  void Describe() override {
    const std::string knife = Named("spr", "ddd_knife");
    Draggable(knife, Named("obj", "unmark_ddd"),
              Step(kInSack, kReady,
                   Steps().Do(Delete(knife), Sfx("aud_use_knife")).Play(Sack().name(), "anim_1")));
    OnClick(Named("obj", "unmark_ddd"), Bbt("bearho_need_knife"));
    OnClick(Named("obj", "unmark_kkk"),
            Step(kBehindCurtain, kReady,
                 Steps().Do(Sfx("aud_xx_cloth2")).Play(Named("anm", "anim_kkk"), "anim_2")));

    OnClick(Named("obj", "unmark_dove"), [this] { dove_idle(); });
    for (int group = 0; group < kDoves; ++group) {
      // All four doves share one drop area, so the player need not find the right socket:
      // PlaceDove picks it by the dove's own group.
      Draggable(Named("spr", Dove(group)), Named("obj", "unmark_dove"),
                [this, group] { PlaceDove(group); });
    }
    FinalText().SetColor(TaskPanel::GetTaskColors());
  }

  // ---- Finds ----

  void Find(const std::string& key) override {
    // This key has to leave before the group is worked out: 'm' - 'a' is 12, and 12 / 3 gives
    // group 4, one past the last.
    if (key == kInCupboard) return FindFinalItem();
    if (key == kInSack) Sack().Pose("anim_1_end", kLastFrame);
    FlyToList(key);

    Steps steps = Steps().Wait(0.4);
    const int group = (key.front() - 'a') / kGroupSize;
    // This find is not recorded yet, so one thing left means this very one. For example "eee"
    // gives 4 / 3 = 1, the group of "ddd", "eee" and "fff"; with the other two found, the second
    // dove goes free.
    if (ThingsLeftIn(group) == 1) steps += FreeDove(group);
    steps.Do([this, key] { session.hidden_objects.HoTaskFind("", key); });
    Step(key, kDone, steps).Apply(session);
  }

  void FlyToList(const std::string& key) {
    const Obj thing = Own("spr", key);
    const Obj silhouette = Own("spr", key + "_int");
    Sparkle(thing);
    // The target is converted to the coordinates of the thing's own parent, because the silhouette
    // may have a different one.
    thing.MoveTo(silhouette.PosIn(thing.parent()), kFlightTime).ScaleTo(kListedScale, kFlightTime);
    silhouette.Animate(Channel::kAlp, {{kFlightTime, Ease::kLinear, 1}, {0.6, Ease::kLinear, 0}});
  }

  // The dove becomes ready after the panel's slide, so it cannot be hinted at while the panel is
  // still in front of it.
  Steps FreeDove(int group) {
    return Steps()
        .Do(Sfx("aud_slide_window_inv"))
        .Wait(0.5)
        .MoveBy(SlidingPanel(group).name(), kPanelSlide, 0.9)
        .Do([this, group] { SetStepsLeft(Dove(group), kReady); });
  }

  // The other finds were counted without an object, so the panel will not ask for the dialog.
  void FindFinalItem() {
    session.hidden_objects.HoTaskFind(Named("spr", kInCupboard), kInCupboard);
    Own("spr", "mmm_shadow").Delete();
    FinalText().FadeTo(0.5, 0.3);
    session.hidden_objects.DialogHo_Show();
  }

  // ---- The cupboard ----

  void PlaceDove(int group) {
    Steps steps = Steps()
                      .Do(Delete(Named("spr", Dove(group))), Alpha(Slot(group).name(), kSpentSlot),
                          Sfx("aud_insert_amu"))
                      .Play(Socket(group).name(), InsertClip(group));
    // The dove in hand does not count as placed yet, so three placed means that this is the
    // fourth. OpenCupboard starts its fades and returns at once; the wait gives them their 0.5 s.
    if (DovesPlaced() == kDoves - 1) steps.Do([this] { OpenCupboard(); }).Wait(kOpeningTime);
    Step(Dove(group), kDone, steps).Apply(session);
  }

  // Enabling the item is not done here but in ShowOpenCupboard, which also sets the end of these
  // fades directly. A change to one of the two usually needs the same change in the other.
  void OpenCupboard() {
    for (int group = 0; group < kDoves; ++group) Socket(group).Delete();
    Sfx("aud_open_ambry").Apply(session);
    Own("anm", "anim_anim_open").Play("anim_open");
    FinalText().FadeTo(1, kOpeningTime);
    Own("obj", "taskpanel_pivot").FadeTo(0, kOpeningTime);
  }

  void dove_idle() {
    for (int group = 0; group < kDoves; ++group) {
      if (StepsLeft(Dove(group)) == kDone) continue;
      Mark(group).Animate(Channel::kAlp, {{0.2, Ease::kLinear, 1}, {0.4, Ease::kLinear, 0}});
    }
    // The hold of 0.41 s just outlasts the 0.4 s flash of the marks, and the remark follows it.
    Hold(Steps().Do(Sfx("aud_xx_door_inmill")).Wait(0.41), Bbt("bearho_need_amulet"));
  }

  // ---- The look ----

  void Restore() override {
    for (const std::string& key : keys) {
      if (!IsFound(key)) continue;
      Own("spr", key).Delete();
      scene.Maybe(Named("spr", key + "_int")).Delete();
    }
  }

  // Sets the look from the steps left and the finds alone, without playing any clip, so it fits
  // whatever point the player has reached.
  void ShowSteps() override {
    if (StepsLeft(kInSack) < kCovered) {
      Own("obj", "unmark_ddd").Delete();
      Own("spr", "ddd_knife").Delete();
      // With the thing still inside, the sack stands at the end of its opening clip; once it is
      // taken, at the clip that Find also poses.
      Sack().Pose(IsFound(kInSack) ? "anim_1_end" : "anim_1", kLastFrame);
    }
    if (StepsLeft(kBehindCurtain) < kCovered) {
      Own("obj", "unmark_kkk").Delete();
      Own("anm", "anim_kkk").Pose("anim_2_end", 0);
    }
    for (const char* key : {kInSack, kBehindCurtain}) {
      if (StepsLeft(key) == kReady) Own("spr", key).Enable();
      if (StepsLeft(key) < kCovered) Uncovered(key);
    }
    for (int group = 0; group < kDoves; ++group) ShowDove(group);
    if (DovesPlaced() == kDoves) ShowOpenCupboard();
  }

  // A group with finds missing is left as it is. With all three found the panel goes and the dove
  // takes input; once placed, the dove goes too, its slot is dimmed and its socket shows the end
  // of the insert clip.
  void ShowDove(int group) {
    if (ThingsLeftIn(group) > 0) return;
    SlidingPanel(group).Delete();
    const Obj dove = Own("spr", Dove(group)).SetInput(true);
    if (StepsLeft(Dove(group)) != kDone) return;
    dove.Delete();
    Slot(group).SetAlp(kSpentSlot);
    Socket(group).Pose(InsertClip(group), kLastFrame);
  }

  void ShowOpenCupboard() {
    // The sockets were posed by ShowDove just before, so this has to run after that loop.
    for (int group = 0; group < kDoves; ++group) Socket(group).Delete();
    Own("obj", "taskpanel_pivot").Delete();
    Own("obj", "unmark_dove").Delete();
    Own("anm", "anim_anim_open").Pose("anim_open_end", kLastFrame);
    Own("spr", kInCupboard).Enable();
    Own("spr", "mmm_shadow").SetAlp(1);
    FinalText().SetAlp(1);
  }

  // Its picture in the list loses its blue, and the list's tag goes with the last blue.
  void Uncovered(const std::string& key) {
    scene.Maybe(Named("spr", key + "_int_blue")).Delete();
    session.interface.TaskPanelTaskUnmark(token, key);
  }

  // ---- Questions ----

  bool IsMarked(const std::string& key) const override {
    // The doves start at kCovered as well, so the test of the two keys keeps them from being
    // marked.
    return (key == kInSack || key == kBehindCurtain) && StepsLeft(key) == kCovered;
  }

  HintGroup NextStepOf(const std::string& key) const {
    if (StepsLeft(key) == kDone) return {};
    if (StepsLeft(key) == kReady) return {Named("spr", key)};
    if (key == kInSack) return {Named("spr", "ddd_knife"), Named("obj", "unmark_ddd")};
    // Of the listed things only the sack's and the curtain's start covered, so what is left here
    // is the curtain.
    return {Named("obj", "unmark_kkk")};
  }

  int ThingsLeftIn(int group) const {
    // Counts by position: group 2 is keys[6] to keys[8]. The cupboard's key must therefore come
    // after the twelve listed ones.
    const auto first = keys.begin() + group * kGroupSize;
    return static_cast<int>(std::count_if(
        first, first + kGroupSize, [this](const std::string& key) { return !IsFound(key); }));
  }

  int DovesPlaced() const {
    int placed = 0;
    for (int group = 0; group < kDoves; ++group) placed += StepsLeft(Dove(group)) == kDone;
    return placed;
  }

  Obj Sack() const { return Own("anm", "anim_ddd"); }
  Obj FinalText() const { return Own("txt", "panel_text_mmm"); }
  // The names count from 1: group 2 has "panel_3", "anim_dove_3", "cell03" and "amulet_3".
  Obj SlidingPanel(int group) const { return Own("spr", "panel_" + Number(group)); }
  Obj Socket(int group) const { return Own("anm", "anim_" + Dove(group)); }
  Obj Slot(int group) const { return Own("spr", "cell0" + Number(group)); }
  Obj Mark(int group) const { return Own("spr", "amulet_" + Number(group)); }
};

template struct Made<BearHo>;

}  // namespace ashenveil
