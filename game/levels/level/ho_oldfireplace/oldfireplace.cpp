// The hearth exhibit. Each flame seal uncovers three names on the list, each three finds free an
// ornament, and the four ornaments open the hatch above the mantelpiece.

#include <algorithm>
#include <array>

#include "game/frames/made.h"
#include "game/frames/stepped_scene.h"
#include "game/interface/interface.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/rules/sounds.h"

namespace ashenveil {
namespace {

// Keeps a count of steps left for obstructed things, flames and ornaments, and derives the look,
// the hints and the input from it. Describe ties clicks and drags to steps that lower a count, and
// ShowSteps redraws the scene from the counts and the finds. Progress runs in a chain: a seated
// flame lists its group of three, the third find slides away a plate and frees an ornament, and
// the fourth ornament in the hatch releases the last thing. Find marks a thing's count as done
// before the base class handles the find.
constexpr int kGroups = 4;
constexpr int kThings = 13;
constexpr int kOneStepAway = 2;
constexpr int kTwoStepsAway = 3;

constexpr char kElephant[] = "aaa";
constexpr char kInChest[] = "ddd";
constexpr char kInCasket[] = "eee";
constexpr char kUnderBell[] = "fff";
constexpr char kBehindHatch[] = "mmm";

// Four groups of three make 12 keys, while kThings is 13: the thing behind the hatch is in no
// group, and IsListed relies on that.
constexpr std::array<std::array<const char*, 3>, kGroups> kGroupKeys{{{kElephant, "bbb", "ccc"},
                                                                      {kInCasket, "ggg", "kkk"},
                                                                      {"hhh", "iii", kInChest},
                                                                      {"jjj", "lll", kUnderBell}}};

constexpr Vec kSlideAway{0, 200};
constexpr double kLeapingCatLayer = 8;
constexpr double kFedCatLayer = 6;  // behind the amulet that she leaves
constexpr double kFadeTime = 0.5;
constexpr double kQuickFadeTime = 0.3;

// Groups, flames and ornaments are counted from 0.
std::string Number(int group) { return std::to_string(group + 1); }
std::string Flame(int group) { return "flame_" + Number(group); }
std::string Ornament(int group) { return "ornament_" + Number(group); }
std::string OrnamentClip(int group) { return "use_ornament_0" + Number(group); }

SteppedScene::StepTable StepsAtFirst() {
  SteppedScene::StepTable table{{kElephant, kTwoStepsAway},   {kInCasket, kTwoStepsAway},
                                {kInChest, kOneStepAway},     {kUnderBell, kOneStepAway},
                                {kBehindHatch, kOneStepAway}, {Flame(0), kOneStepAway}};
  // try_emplace leaves an entry that is already there, so flame_1 keeps its 2 steps, a click and
  // then a drag, while flame_2 to flame_4 and the four ornaments start at 1.
  for (int group = 0; group < kGroups; ++group) {
    table.try_emplace(Flame(group), 1);
    table.try_emplace(Ornament(group), 1);
  }
  return table;
}

Steps SlideAway(const Obj& plate, double seconds) {
  return Steps().MoveBy(plate.name(), kSlideAway, seconds);
}

}  // namespace

class OldFireplace : public SteppedScene {
 public:
  OldFireplace(Session& owner, const std::string& name)
      : SteppedScene(owner, name, {"grandhall", Panel::kOwnList, kThings, "glasscutter"},
                     StepsAtFirst()) {}

  void PreOpen() override {
    SteppedScene::PreOpen();
    session.sounds.SoundEnvAdd("aud_cat_env");
  }

  bool clk_hint() override {
    HintGroups candidates;
    for (const std::string& key : keys) candidates.push_back(NextStepOf(key));
    for (int group = 0; group < kGroups; ++group) candidates.push_back(NextStepOfFlame(group));
    // An ornament becomes a hint only once its input is on, which ShowGroup sees to after the
    // group's three finds. Until then an empty group holds its place, as NextStepOf does for a
    // thing that has no move yet.
    for (int group = 0; group < kGroups; ++group) {
      const Obj ornament = Own("spr", Ornament(group));
      candidates.push_back(ornament.input() ? HintGroup{ornament.name(), Zone(kBehindHatch)}
                                            : HintGroup());
    }
    PointAtOneOf(candidates);
    return true;
  }

 private:
  void Describe() override {
    OnClick(Zone(Flame(0)), Step(Flame(0), kReady, Clip("click_flame", "aud_clk_wood")));
    OnClick(Zone(kInChest), Step(kInChest, kReady, Clip("click_1box", "aud_open_wood_box_smal")));
    OnClick(Zone(kUnderBell), Step(kUnderBell, kReady, Clip("click_bell", "aud_clk_bell")));
    OnClick(Zone(kBehindHatch), [this] { mmm_idle(); });
    DescribeElephant();
    DescribeCat();
    for (int group = 0; group < kGroups; ++group) {
      DescribeFlame(group);
      Draggable(
          Named("spr", Ornament(group)), Zone(kBehindHatch), [this, group] { UseOrnament(group); },
          Sfx("reserved/aud_get"));
    }
  }

  // A carried flame rides on the list, so that it is drawn over it.
  void DescribeFlame(int group) {
    const Obj flame = Own("spr", Flame(group));
    const Obj seated = Own("spr", "panel_" + Flame(group) + "_set");
    // The flame may hang under the task panel by now, so the target is converted into the
    // coordinates of its current parent. It flies for 0.3 seconds; the seated picture stays clear
    // until 0.3 and is full at 0.6, which is the wait in the steps below.
    const auto seat = [=, this] {
      Sparkle(flame);
      flame.MoveTo(seated.PosIn(flame.parent()), 0.3);
      seated.Show().SetAlp(0).Animate(Channel::kAlp,
                                      {{0.3, Ease::kLinear, 0}, {0.6, Ease::kLinear, 1}});
    };
    const auto carry_in = [flame](const std::string& parent) {
      return [=] { flame.MoveInto(parent); };
    };
    Steps steps = Steps().Do(seat).Wait(0.6).Do(Sfx("aud_metal_slide_smal2"));
    steps += SlideAway(Own("spr", "panel_" + Flame(group)), 1);
    Draggable(flame.name(), Named("spr", "taskpanel_fone"), Step(Flame(group), kDone, steps),
              All(carry_in(Named("obj", "taskpanel")), Sfx("reserved/aud_ho_clk")),
              All(carry_in(name()), Sfx("reserved/aud_wrong_apply")));
  }

  // Counts down 3, 2, 1: a click on the lamp uncovers the trunk, and the trunk dragged to the
  // elephant makes it ready to find. The drop target is the elephant's own sprite, since its zone
  // is deleted after the first step.
  void DescribeElephant() {
    const Obj trunk = Own("spr", "aaa_tr");
    OnClick(Zone(kElephant), Step(kElephant, kOneStepAway, Clip("click_lamp", "aud_clk_lamp")));
    OnClick(Named("obj", "for_aaa_idle"), Bbt("oldfireplace_need_trunk"));
    Draggable(trunk.name(), Named("spr", kElephant),
              Step(kElephant, kReady,
                   Steps()
                       .Do(Sfx("aud_use_bone"), StartFade(trunk.name(), 0, kFadeTime))
                       .Fade(Named("spr", "aaa_tr_set"), 1, kFadeTime)),
              Sfx("reserved/aud_get"));
  }

  // The casket needs two drags: the fish to the cat takes it from 3 to 2 and brings the amulet,
  // and the amulet to eee_2 takes it from 2 to 1. Clicks on either zone only answer with a clip or
  // a remark and change no count.
  void DescribeCat() {
    const Obj fish = Own("spr", "fish");
    const Obj amulet = Own("spr", "amulet");
    OnClick(Zone(kInCasket),
            Locked(Steps().Do(Sfx("aud_xx_cat")).Play(Anm("use_fish").name(), "idle_cat"),
                   Bbt("oldfireplace_need_fish")));
    OnClick(Zone("eee_2"), Bbt("oldfireplace_need_amulet"));

    const std::string cat = Anm("use_fish").name();
    // The cat is raised before her leap and lowered again before the amulet's clip plays, because
    // at layer 8 she would cover what she leaves. ShowCat sets the same lower layer on a redraw.
    Steps feed =
        Steps().Do(StartFade(fish.name(), 0, kQuickFadeTime), Layer(cat, kLeapingCatLayer));
    feed += Clip("use_fish", "aud_give_fish");
    feed.Do(Layer(cat, kFedCatLayer)).Play(Anm("cat_amulet").name(), "cat_amulet");
    Draggable(fish.name(), Zone(kInCasket), Step(kInCasket, kOneStepAway, feed));

    Steps unlock = Steps().Do(StartFade(amulet.name(), 0, kQuickFadeTime));
    unlock += Clip("click_2box", "aud_open_drawer");
    Draggable(amulet.name(), Zone("eee_2"), Step(kInCasket, kReady, unlock));
  }

  // ---- Finds ----

  void Find(const std::string& key) override {
    Own("spr", key).SetAlp(1);  // until now its box may have drawn it
    // Must come before ShowThings, which picks the ink and the strike from the count, not from the
    // find.
    SetStepsLeft(key, kDone);
    SteppedScene::Find(key);
    ShowThings();
    for (int group = 0; group < kGroups; ++group) {
      // ShowGroup deletes the plate once its slide has ended, so a group finished earlier is
      // passed over here and does not slide again. The ShowSteps call after the slide also hands
      // over the ornament.
      if (!IsGroupFound(group) || !Plate(group).Exists()) continue;
      Hold(SlideAway(Plate(group), 0.5), [this] { ShowSteps(); });
    }
  }

  // ---- The hatch ----

  // A medallion taken from the list leaves no empty socket behind on it.
  void UseOrnament(int group) {
    Cell(group).FadeTo(0, kQuickFadeTime);
    Steps steps = Steps().Do(Delete(Named("spr", Ornament(group))));
    steps += Clip(OrnamentClip(group), "aud_wood_bit");
    // The ornament in hand is not yet counted, as its own step is recorded only with the steps
    // applied below. So with three already used this is the fourth, and the hatch opens.
    if (OrnamentsUsed() == kGroups - 1) {
      steps.Do([this] { ReleaseHatch(); }, Sfx("aud_open_smal_wood_stash"))
          .Play(Anm(OrnamentClip(0)).name(), "click_panel")
          .Do([this] { SetStepsLeft(kBehindHatch, kReady); });
    }
    Step(Ornament(group), kDone, steps).Apply(session);
  }

  // From here on the first ornament's clip draws the whole hatch.
  void ReleaseHatch() {
    for (int group = 0; group < kGroups; ++group) Cell(group).FadeTo(0, kFadeTime);
    // Starts at 1 because the object of ornament 0 must live on to play click_panel next.
    for (int group = 1; group < kGroups; ++group) Anm(OrnamentClip(group)).Delete();
    Own("spr", "panel_ornament").Delete();
    Line(kBehindHatch).SetColor(TaskPanel::GetTaskColors()).Show().SetAlp(0).FadeTo(1, kFadeTime);
  }

  // A click on the closed hatch changes no count. The panel and the ornament clips move together,
  // each with its own y as the base for both keyframes: a part at 100 goes to 98 and ends at 100
  // again, within the 0.4 seconds that the steps wait.
  void mmm_idle() {
    const auto rattle = [](const Obj& part) {
      const double y = part.pos().y;
      part.Animate(Channel::kPosY, {{0.2, Ease::kLinear, y - 2}, {0.4, Ease::kLinear, y}});
    };
    rattle(Own("spr", "panel_ornament"));
    for (int group = 0; group < kGroups; ++group) rattle(Anm(OrnamentClip(group)));
    Hold(Steps().Do(Sfx("aud_xx_drawer1")).Wait(0.4), Bbt("oldfireplace_need_ornament"));
  }

  // ---- The look ----

  void ShowSteps() override {
    // Order matters in this method. ShowUncovered enables the flame's sprite, and ShowGroup
    // deletes it again if the flame is seated; in the same way ShowOpenHatch comes last, because
    // ShowGroup still poses the clips that it deletes.
    if (StepsLeft(Flame(0)) <= kReady) ShowUncovered(Flame(0), "click_flame", Flame(0));
    for (int group = 0; group < kGroups; ++group) ShowGroup(group);
    ShowElephant();
    ShowCat();
    if (StepsLeft(kUnderBell) <= kReady) ShowUncovered(kUnderBell, "click_bell");
    ShowThings();
    if (OrnamentsUsed() == kGroups) ShowOpenHatch();
  }

  void ShowThings() {
    for (const std::string& key : keys) {
      const int left = StepsLeft(key);
      // A found name reads as the panel's do: in the found ink, struck through.
      Line(key).SetColor(left == kDone    ? TaskPanel::GetTaskFoundInk()
                         : left == kReady ? TaskPanel::GetTaskColors()
                                          : TaskPanel::GetTaskMarkedColors());
      TaskPanel::StrikeThrough(Strike(key), Line(key), left == kDone);
      session.interface.Find<TaskPanel>()->SetTaskMark(Named("tsk", key), IsMarked(key));
      // Both conditions are needed: a thing with nothing in its way is not enabled while its name
      // is still sealed, nor is a listed one that waits on a step.
      if (left == kReady && IsListed(key)) Own("spr", key).Enable();
    }
    Line(kBehindHatch).SetVisible(StepsLeft(kBehindHatch) <= kReady);
    ShowBox(kInChest, kInChest, "click_1box");
    ShowBox(kInCasket, "eee_2", "click_2box");
  }

  void ShowGroup(int group) {
    // Each return leaves the group at the stage it has reached: sealed, listed, plate gone with
    // the ornament free, or ornament set in the hatch. For the last, the clip's final frame stands
    // in for the deleted ornament.
    if (StepsLeft(Flame(group)) != kDone) return;
    Own("spr", Flame(group)).Delete();
    Own("spr", "panel_" + Flame(group)).Delete();
    for (const char* key : kGroupKeys[group]) scene.Maybe(Zone(key)).SetInput(true);

    if (!IsGroupFound(group)) return;
    Plate(group).Delete();
    const Obj ornament = Own("spr", Ornament(group)).SetInput(true);
    if (StepsLeft(Ornament(group)) != kDone) return;
    ornament.Delete();
    Cell(group).SetAlp(0);
    Anm(OrnamentClip(group)).Pose(OrnamentClip(group), kLastFrame);
  }

  void ShowElephant() {
    if (StepsLeft(kElephant) <= kOneStepAway) ShowUncovered(kElephant, "click_lamp", "aaa_tr");
    if (StepsLeft(kElephant) > kReady) return;
    Own("spr", "aaa_tr_set").SetAlp(1);
    DeletePiece("aaa_tr");
    Own("obj", "for_aaa_idle").Delete();
  }

  void ShowCat() {
    Own("spr", "fish").SetInput(IsListed(kInCasket));
    if (StepsLeft(kInCasket) > kOneStepAway) return;
    ShowUncovered(kInCasket, "use_fish", "amulet");
    Anm("use_fish").SetZ(kFedCatLayer);
    Anm("cat_amulet").Delete();
    Own("spr", "fish").Delete();
    if (StepsLeft(kInCasket) <= kReady) DeletePiece("amulet");
  }

  void ShowBox(const std::string& key, const std::string& zone, const std::string& clip) {
    if (StepsLeft(key) > kReady) return;
    ShowUncovered(zone, clip);
    // Until the find, the last frame of the opening clip stays up; after it the box changes to its
    // _end clip, such as click_1box_end.
    if (IsFound(key)) Anm(clip).Pose(clip + "_end", kLastFrame);
  }

  // What a played clip leaves: its last pose, no zone, and perhaps a piece to carry.
  void ShowUncovered(const std::string& zone, const std::string& clip,
                     const std::string& piece = "") {
    scene[Zone(zone)].Delete();
    Anm(clip).Pose(clip, kLastFrame);
    if (piece.empty()) return;
    Own("spr", piece).Enable();
    Shadow(piece).Show();
  }

  void DeletePiece(const std::string& piece) {
    Own("spr", piece).Delete();
    Shadow(piece).Delete();
  }

  void ShowOpenHatch() {
    for (int group = 0; group < kGroups; ++group) {
      Cell(group).Delete();
      Anm(OrnamentClip(group)).Delete();
    }
    Own("spr", "panel_ornament").Delete();
    scene[Zone(kBehindHatch)].Delete();
  }

  // ---- Questions ----

  // A name in sight in the marked ink waits on a step first, and the panel's tag says so.
  bool IsMarked(const std::string& key) const override {
    return IsListed(key) && StepsLeft(key) > kReady;
  }

  // For the casket, 3 left gives the cat's zone and the fish, 2 gives the amulet and eee_2, and
  // ready gives the thing's own sprite. The elephant with 3 left falls through to the plain case,
  // a click on its zone, and asks for the trunk only with 2 left.
  HintGroup NextStepOf(const std::string& key) const {
    const int left = StepsLeft(key);
    if (left == kDone || !IsListed(key)) return {};
    if (left == kReady) return {Named("spr", key)};
    if (key == kElephant && left == kOneStepAway) {
      return {Named("spr", "aaa_tr"), Named("obj", "for_aaa_idle")};
    }
    if (key != kInCasket) return {Zone(key)};
    if (left == kOneStepAway) return {Named("spr", "amulet"), Zone("eee_2")};
    return {Zone(key), Named("spr", "fish")};
  }

  // Only flame_1 starts above ready, so only it can yield a zone to click; the others go straight
  // to the drag from flame to panel.
  HintGroup NextStepOfFlame(int group) const {
    const std::string flame = Flame(group);
    if (StepsLeft(flame) == kDone) return {};
    if (StepsLeft(flame) > kReady) return {Zone(flame)};
    return {Named("spr", flame), Named("spr", "panel_" + flame)};
  }

  // Whether the list shows the thing's name yet.
  bool IsListed(const std::string& key) const {
    for (int group = 0; group < kGroups; ++group) {
      if (std::ranges::count(kGroupKeys[group], key)) return StepsLeft(Flame(group)) == kDone;
    }
    // Reached by a key that is in no group, the one behind the hatch, whose name waits on all four
    // ornaments.
    return OrnamentsUsed() == kGroups;
  }

  bool IsGroupFound(int group) const {
    return std::ranges::all_of(kGroupKeys[group], [this](const char* key) { return IsFound(key); });
  }

  int OrnamentsUsed() const {
    int used = 0;
    for (int group = 0; group < kGroups; ++group) used += StepsLeft(Ornament(group)) == kDone;
    return used;
  }

  // Every clip object is named after its main clip.
  Obj Anm(const std::string& clip) const { return Own("anm", "anm_" + clip); }
  Steps Clip(const std::string& clip, const std::string& sound) const {
    return Steps().Do(Sfx(sound)).Play(Anm(clip).name(), clip);
  }
  std::string Zone(const std::string& subject) const { return Named("obj", subject + "_unmark"); }
  Obj Shadow(const std::string& piece) const { return scene.Maybe(Named("spr", piece + "_sh")); }
  Obj Line(const std::string& key) const { return Own("txt", "panel_text_" + key); }
  Obj Strike(const std::string& key) const { return Own("spr", "panel_text_" + key + "_strike"); }
  Obj Plate(int group) const { return Own("spr", "panel_text_" + Number(group)); }
  Obj Cell(int group) const { return Own("spr", "cell0" + Number(group)); }
};

template struct Made<OldFireplace>;

}  // namespace ashenveil
