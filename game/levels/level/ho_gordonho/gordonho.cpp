// Gordon's strongroom. Three pictures, one behind the other, each lack four things that lie about
// the room. Behind the last is his stash.

#include <cmath>

#include "engine/engine.h"
#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"
#include "game/interface/interface.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/rules/cursors.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/motion.h"
#include "game/rules/remarks.h"
#include "game/rules/sounds.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr int kPictures = 3;
constexpr int kPartsPerPicture = 4;
// Twelve parts; with the sack they make the scene's thirteen things.
constexpr int kParts = kPictures * kPartsPerPicture;
constexpr char kSack[] = "mmm";

constexpr double kCarriedLayer = 39.9;
constexpr double kReturnSpeed = 2000;
constexpr double kFadeTime = 0.3;
constexpr double kFlashTime = 0.4;
constexpr double kAdmireTime = 1;
constexpr double kPictureVanishTime = 0.61;
constexpr double kStashOpenTime = 0.4;
// Used by the moving latch and by the open stash alike, so both end at the same height.
constexpr double kLatchPulledY = 483;

// Ends at the rest value again, so that must be the value the object has when nothing flashes.
void Flash(const Obj& object, Channel channel, double rest, double peak) {
  object.Animate(channel, ThereAndBack(rest, peak, kFlashTime));
}

// One thing that a picture lacks.
struct Part {
  std::string key;
  // Counted from 1 like Page, so that the two can be compared directly.
  int picture = 1;
  Obj loose;    // as it lies in the room
  Obj carried;  // its twin, which follows the pointer
  Obj place;    // the blank that covers it in the picture
};

}  // namespace

// Each part is dragged from the room onto its blank in the current picture. Drop chooses between
// FitIn and FlyBack; FitIn records the find, and after the fourth part of a picture goes on to the
// next one or to the stash. Page is the current picture, and the value 4 means that all three are
// finished. The sack behind the latch is the one thing found by a click.
class GordonHo : public HiddenObjectScene {
 public:
  GordonHo(Session& owner, const std::string& name)
      : HiddenObjectScene(
            owner, name,
            {.location = "hunterhome", .panel = Panel::kOwnList, .things = 13, .reward = "sac"}) {}

  void PreOpen() override {
    HiddenObjectScene::PreOpen();
    // Everything below reads Page and Count, so they have to be worked out from the finds first.
    RecordProgress();
    for (const Part& part : Parts()) {
      if (!IsFound(part.key)) continue;
      for (const Obj& object : {part.loose, part.carried, part.place}) object.Delete();
    }
    // Takes away the finished pictures: on page 3 the holders of 1 and 2, on page 4 all three.
    for (int picture = 1; picture < Page(); ++picture) Holder(picture).Delete();
    const bool stash_open = session.hidden_objects.IsUnmarkedTask(token, kSack);
    SackLine().SetTextColor(stash_open ? TaskPanel::GetTaskColors()
                                       : TaskPanel::GetTaskMarkedColors());
    ShowCount(Count());
    MarkSack(Page() > kPictures && !stash_open);
    // What follows applies once the pictures are finished: the sack's line replaces the counter,
    // and the latch works unless the stash is open already.
    if (Page() <= kPictures) return BeginPicture();
    Latch().SetInput(!stash_open);
    SackLine().SetAlp(1);
    Counter().SetAlp(0);
  }

  void Close() override {
    session.sounds.SoundVoiceStop();
    HiddenObjectScene::Close();
  }

 private:
  void Describe() override {
    for (const Part& part : Parts()) {
      // A press on the loose thing drags its twin. The handlers copy the part, because the list
      // from Parts is gone when the loop ends.
      part.loose.OnDown([this, part] { engine.input.StartDrag(part.carried.name()); });
      part.carried.OnDragStart([this, part] { PickUp(part); }).OnDrop([this, part] { Drop(part); });
      session.cursors.ShowOver(part.place, CURSOR_USE);
      part.place.OnDown([this, part] { Blush(part.place); });
    }
    // ShowOpenStash is given as the look of the open stash; OpenStash leads there with motion.
    Cover(kSack, {Latch().name()}, [this] { ShowOpenStash(); });
    OnClick(Latch().name(), [this] { OpenStash(); });
    Own("spr", "close_door").OnDown([this] { PointOutLatch(); });
  }

  HintGroups HintOf(const std::string& key) const override {
    if (key == kSack) return HiddenObjectScene::HintOf(key);
    // One group with both ends of the drag: the thing and the blank it belongs on.
    return {{Named("spr", key), Named("spr", key + "_place")}};
  }

  // Only the sack is found by a plain click.
  void Find(const std::string& key) override {
    Own("spr", "sac_shadow").Delete();
    SackLine().SetAlp(0.5);
    HiddenObjectScene::Find(key);
    // Follows the base call, so that the sack is already found when the state is written.
    RecordProgress();
    session.hidden_objects.DialogHo_Show();
  }

  // ---- The saved state ----

  int Page() const { return State()["page"].AsInt(1); }
  int PartsInPicture() const { return State()["parts"].AsInt(); }
  int Count() const { return State()["count"].AsInt(); }

  // All of it follows from the finds, so the counter and the pictures can never drift apart.
  void RecordProgress() {
    // One entry more than there are pictures. It stays 0 and so ends the loop below when all three
    // are full, giving page 4. With 4, 2 and 0 parts placed, finished is 1: page 2, 2 parts, count
    // 6.
    std::vector<int> placed(kPictures + 1);
    int count = 0;
    for (const Part& part : Parts()) {
      placed[part.picture - 1] += IsFound(part.key);
      count += IsFound(part.key);
    }
    int finished = 0;
    while (placed[finished] == kPartsPerPicture) ++finished;

    Value& state = Record().state;
    state = Value::Map({{"page", finished + 1}, {"parts", placed[finished]}, {"count", count}});
    // Here 1 stands for a thing still to be found and 0 for one found.
    for (const std::string& key : keys) state.Set(key, IsFound(key) ? 0 : 1);
  }

  // ---- The pictures ----

  std::vector<Part> Parts() const {
    std::vector<Part> parts;
    for (int i = 0; i < kParts; ++i) {
      const std::string key = KeyOf(i);
      // The parts follow the order of the keys, four to a picture: i = 5 gives 5 / 4 + 1 = 2, the
      // second picture.
      parts.push_back({key, i / kPartsPerPicture + 1, Own("spr", key), Own("spr", key + "_end"),
                       Own("spr", key + "_place")});
    }
    return parts;
  }

  Obj Holder(int picture) const { return Own("obj", "pic_" + std::to_string(picture)); }
  Obj Counter() const { return Own("txt", "panel_text_parts"); }
  Obj SackLine() const { return Own("txt", "panel_sac"); }
  void ShowCount(int count) { Counter().SetTextParam(0, std::to_string(count)); }

  void BeginPicture() {
    // Only the blanks of the current picture take input; those of the pictures behind it stay off
    // until their turn.
    for (const Part& part : Parts()) part.place.SetInput(part.picture == Page());
    const std::string number = std::to_string(Page());
    session.sounds.SoundVoice("aud_gordon_" + number + "_voc");
    session.remarks.ShowBbt("gordonho_" + number, {.bbt_character = "gordon"});
  }

  void Blush(const Obj& place) {
    // Lowering green and blue while red stays turns the blank reddish for a moment.
    Flash(place, Channel::kColorG, 1, 0.7);
    Flash(place, Channel::kColorB, 1, 0.7);
    Flash(place, Channel::kAlp, 1, 0.85);
    Hold(Steps().Do(Sfx("aud_xx_shine4")).Wait(kFlashTime));
  }

  void PickUp(const Part& part) {
    session.sounds.SoundSfx("reserved/aud_get");
    // The carried twin stands in for the cursor until Drop sets the default one again.
    session.cursors.SetCursor(CURSOR_NULL);
    part.loose.Hide().SetInput(false);
    // The twin leaves its picture for the scene itself and starts where the loose thing lay, so
    // the swap does not show. FlyBack has to put it back.
    part.carried.AttachTo(name()).SetPos(part.loose.pos()).SetZ(kCarriedLayer).SetAlp(1).Show();
    engine.input.SetGrab({});
  }

  void Drop(const Part& part) {
    session.cursors.SetCursor(CURSOR_DEFAULT);
    // Touching the blank is not enough: a part of a later picture flies back even if it lies over
    // its own place.
    const bool fits = part.picture == Page() && part.carried.Overlaps(part.place.name());
    Hold(fits ? FitIn(part) : FlyBack(part));
  }

  Steps FitIn(const Part& part) {
    Sparkle(part.carried);
    part.carried.MoveTo(part.place.PosIn(part.carried.parent()), kFadeTime);
    // The blank is at full strength when the part arrives at 0.3 s and is gone at 0.6 s, which
    // leaves the picture beneath.
    part.place.SetInput(false).Animate(
        Channel::kAlp, {{kFadeTime, Ease::kLinear, 1}, {2 * kFadeTime, Ease::kLinear, 0}});

    Steps steps;
    // The find is recorded later, so the counter is shown one ahead of the stored count.
    steps.Wait(kFadeTime).Do([this] { ShowCount(Count() + 1); });
    const auto complete = [this, key = part.key] {
      session.hidden_objects.HoTaskFind("", key);
      RecordProgress();
    };
    // PartsInPicture does not include this part yet, so 3 means that it completes the picture;
    // with fewer, the find is recorded without the ceremony.
    if (PartsInPicture() < kPartsPerPicture - 1) return steps.Do(complete);

    const Obj picture = Own("spr", "pic_" + std::to_string(part.picture));
    return steps.Wait(kAdmireTime)
        .Do([this, picture] { Sparkle(picture); })
        .Wait(kPictureVanishTime)
        .Do(complete, [this] { Page() <= kPictures ? BeginPicture() : RevealStash(); });
  }

  Steps FlyBack(const Part& part) {
    Steps steps;
    // A wrong drop on the pictures shakes the part before it returns; a drop elsewhere sends it
    // straight back.
    if (part.carried.Overlaps(Named("obj", "pics_area"))) {
      Flash(part.carried, Channel::kAng, 0, -0.2);
      steps.Wait(kFlashTime);
    }
    // Distance over speed keeps the pace the same from anywhere: 500 units take 0.25 s.
    const Vec way = part.loose.pos() - part.carried.pos();
    return steps.Move(part.carried.name(), part.loose.pos(), way.Length() / kReturnSpeed)
        .Do([part] { part.loose.Show().SetAlp(0).FadeTo(1, kFadeTime); })
        .Fade(part.carried.name(), 0, kFadeTime)
        .Do([this, part] {
          // Back under its picture's holder, where it was before PickUp, and hidden for the next
          // try.
          part.carried.AttachTo(Holder(part.picture).name()).Hide();
          // Comes last, so the thing cannot be picked up again while its twin is still on the way.
          part.loose.SetInput(true);
        });
  }

  // ---- The stash ----

  Obj Latch() const { return Own("spr", "mmm_end"); }

  // Reaches by fades what PreOpen sets directly when the pictures were finished earlier.
  void RevealStash() {
    MarkSack(true);
    Latch().SetInput(true);
    SackLine().FadeTo(1, kFadeTime);
    Counter().FadeTo(0, kFadeTime);
  }

  // The panel's tag "needs a step first" stands only while the sack's line is there to bear it out.
  void MarkSack(bool marked) {
    if (auto* panel = session.interface.Find<TaskPanel>())
      panel->SetTaskMark(Named("tsk", kSack), marked);
  }

  void PointOutLatch() {
    // The light rests at 0, so it is seen only during the flash.
    Flash(Own("spr", "light"), Channel::kAlp, 0, 1);
    Hold(Steps().Do(Sfx("aud_xx_shine5")).Wait(kFlashTime));
  }

  void OpenStash() {
    Own("spr", "close_door").FadeTo(0, kStashOpenTime);
    Own("spr", "door_trash").FadeTo(0, kStashOpenTime);
    Latch().MoveTo({Latch().pos().x, kLatchPulledY}, kFadeTime);
    // The door's fade is part of the steps; the other fades and the latch's pull were started
    // above and run beside it.
    Uncover(kSack,
            Steps().Do(Sfx("aud_open_stash")).Fade(Named("spr", "open_door"), 1, kStashOpenTime));
  }

  void ShowOpenStash() {
    // Without input the latch cannot be pulled a second time.
    Latch().SetInput(false).SetY(kLatchPulledY);
    for (const char* gone : {"close_door", "door_trash", "light"}) Own("spr", gone).Delete();
    Own("spr", "open_door").SetAlp(1);
    // The sack takes clicks only from here on, and its line changes from the marked colour to the
    // usual one.
    Own("spr", kSack).SetInput(true);
    SackLine().SetTextColor(TaskPanel::GetTaskColors());
  }
};

template struct Made<GordonHo>;

}  // namespace ashenveil
