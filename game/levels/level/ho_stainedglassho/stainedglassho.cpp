// The rose window, watched by a stone owl. The twelfth find breaks the wall before the amulet.

#include <set>

#include "engine/engine.h"
#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"
#include "game/interface/interface.h"
#include "game/interface/itempanel/item_panel.h"
#include "game/rules/timers.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

// Holds each ordinary find for a short growth before the base class gets it, and counts growing
// and recorded finds together to decide when the wall falls. Find puts a key into growing_, and
// Collect takes it out when the growth ends or, through PreClose, when the scene closes first.
// Apart from this, a timer renews itself to turn the owl's eyes to the pointer until Close cancels
// it.
constexpr int kInPlainSight = 12;
constexpr char kWalledIn[] = "mmm";
constexpr char kBreakClip[] = "default1";

constexpr double kGrownScale = 1.5;
constexpr double kGrowTime = 0.2;
constexpr double kSilhouetteFade = 0.5;

constexpr Vec kEye1{533, 47};
constexpr Vec kEye2{480, 47};
constexpr double kGlance = 3;
constexpr double kGlanceTime = 0.15;
constexpr double kTooCloseToWatch = 150;

}  // namespace

class StainedGlassHo : public HiddenObjectScene {
 public:
  StainedGlassHo(Session& owner, const std::string& name)
      : HiddenObjectScene(owner, name,
                          {"smallhall", Panel::kSilhouettes, kInPlainSight + 1, "wingsamulet"}) {}

  void Open() override { eye_moving(); }
  void Close() override { session.timers.Cancel(Named("tmr", "eye")); }

  // What is still growing must be counted while the panel is there to count it.
  void PreClose() override {
    while (!growing_.empty()) Collect(*growing_.begin());
    HiddenObjectScene::PreClose();
  }

 private:
  void Describe() override { OnClick(Named("obj", "wall"), Bbt("stainedglassho_wall")); }

  void Restore() override {
    HiddenObjectScene::Restore();
    if (IsWallDue()) BrokenWall().Apply(session);
  }

  void ShowPanel() override {
    HiddenObjectScene::ShowPanel();
    List().DONT_DELETE_ITEMS = true;
    if (!IsWallDue()) List().DeleteObject(Named("itm", kWalledIn));
  }

  void Find(const std::string& key) override {
    if (key == kWalledIn) return HiddenObjectScene::Find(key);
    // Goes in before the test below so that this click counts: 11 recorded or growing plus this
    // one make 12.
    growing_.insert(key);
    if (IsWallDue()) BreakWall();
    Own("spr", key).SetInput(false).ScaleTo(kGrownScale, kGrowTime, Ease::kLinear, [this, key] {
      Collect(key);
    });
  }

  // Takes the key by value: PreClose passes an element of the set itself, which erase destroys
  // before the key is used again. An erase count of 0 means the key was already collected, so it
  // is not counted twice.
  void Collect(std::string key) {
    if (growing_.erase(key) > 0) HiddenObjectScene::Find(key);
  }

  bool IsWallDue() const { return Record().found.size() + growing_.size() >= kInPlainSight; }

  void BreakWall() {
    const Steps fall = Steps().Do(Sfx("aud_wall_break")).Play(Named("anm", "anm"), kBreakClip);
    Hold(fall, BrokenWall());
    List().AddObject(kWalledIn);
    Own("itm", kWalledIn).SetAlp(0).FadeTo(1, kSilhouetteFade);
  }

  Effect BrokenWall() const {
    return All(EndPose(Named("anm", "anm"), kBreakClip), Delete(Named("obj", "wall")),
               InputOn(Named("spr", kWalledIn)));
  }

  void eye_moving() {
    const Vec pointer = scene[name()].ToLocal(engine.input.pointer());
    // Each eye rests 26.5 from the midpoint, well inside 150, so the length that Glance divides by
    // cannot be zero.
    if ((pointer - (kEye1 + kEye2) * 0.5).Length() > kTooCloseToWatch) {
      Glance(Own("spr", "eye_1"), kEye1, pointer);
      Glance(Own("spr", "eye_2"), kEye2, pointer);
    }
    session.timers.StartTimer(Named("tmr", "eye"), kGlanceTime, [this] { eye_moving(); });
  }

  static void Glance(const Obj& eye, Vec rest, Vec towards) {
    const Vec way = towards - rest;
    // An offset of (300, 400) has length 500 and moves the eye by (1.8, 2.4), which is 3 from rest
    // whatever the distance.
    eye.MoveTo(rest + way * (kGlance / way.Length()), kGlanceTime);
  }

  ItemPanel& List() const { return *session.interface.Find<ItemPanel>(); }

  std::set<std::string> growing_;  // clicked, but not yet recorded
};

template struct Made<StainedGlassHo>;

}  // namespace ashenveil
