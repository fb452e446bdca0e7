// A game of pairs under heaps of fallen leaves. A matched pair stays raked open, so the garden
// shows what is done; after the last pair the mask beside the keys can be taken, and the panel says
// so from the start.

#include <map>
#include <optional>

#include "engine/engine.h"
#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"
#include "game/rules/hidden_objects.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr int kPairs = 6;
constexpr char kMask[] = "ggg";
constexpr double kRibbonFade = 0.6;  // as long as the mask takes to go
constexpr int kMaxExtraPictures = 4;

constexpr double kMatchShownTime = 1.1;
constexpr double kMismatchShownTime = 0.5;
constexpr double kThingFadeTime = 0.3;
constexpr double kTextFadeTime = 0.5;
constexpr int kShortestButterflyRest = 10;
constexpr int kLongestButterflyRest = 20;

// Where one half of a pair lies.
struct Spot {
  std::string key;
  int number = 1;  // 1 or 2

  std::string Name() const { return key + "_" + std::to_string(number); }
  Spot Partner() const { return {key, 3 - number}; }
  bool operator==(const Spot&) const = default;
};

enum SpotState { kCovered, kWaiting, kMatched };

struct HeapClips {
  std::string opening;
  std::string closing;
};
const std::map<std::string, HeapClips> kHeapClips = {
    {"aaa_1", {"sheet4", "sheet5"}},   {"aaa_2", {"sheet12", "sheet13"}},
    {"bbb_1", {"sheet8", "sheet9"}},   {"bbb_2", {"sheet2", "sheet3"}},
    {"ccc_1", {"sheet16", "sheet17"}}, {"ccc_2", {"sheet18", "sheet19"}},
    {"ddd_1", {"sheet6", "sheet7"}},   {"ddd_2", {"sheet", "sheet1"}},
    {"eee_1", {"sheet14", "sheet15"}}, {"eee_2", {"sheet20", "sheet21"}},
    {"fff_1", {"sheet22", "sheet23"}}, {"fff_2", {"sheet10", "sheet11"}}};

const HeapClips& ClipsOf(const Spot& spot) { return kHeapClips.at(spot.Name()); }

}  // namespace

class LeavesHo : public HiddenObjectScene {
 public:
  LeavesHo(Session& owner, const std::string& name)
      : HiddenObjectScene(
            owner, name,
            {.location = "garden", .panel = Panel::kOwnList, .things = 7, .reward = "masks"}) {}

  void PreOpen() override {
    HiddenObjectScene::PreOpen();
    RecordProgress(OpenSpot());
    for (const Spot& spot : Spots()) ShowSpot(spot);
    ShowCount(PairsFound());
    if (PairsFound() == kPairs) ShowMask();
    scene.Create(ButterflyTimer().name(), Kind::kTimer, name());
    RestButterfly();
  }

  void Close() override {
    ButterflyTimer().Delete();
    HiddenObjectScene::Close();
  }

  bool clk_hint() override {
    if (PairsFound() == kPairs) {
      PointAtOneOf({{Named("spr", kMask)}});
    } else if (const std::optional<Spot> open = OpenSpot()) {
      PointAtOneOf({{Zone(open->Partner()).name()}});
    } else {
      HintGroups pairs(kPairs);
      for (int i = 0; i < kPairs; ++i) {
        if (!IsFound(KeyOf(i))) pairs[i] = HintOf(KeyOf(i)).front();
      }
      PointAtOneOf(pairs);
    }
    return true;
  }

 private:
  void Describe() override {
    for (const Spot& spot : Spots()) {
      OnClick(Zone(spot).name(), [this, spot] { Hold(Lift(spot)); });
    }
  }

  void Prepare() override { RecordProgress(std::nullopt); }

  HintGroups HintOf(const std::string& key) const override {
    if (key == kMask) return HiddenObjectScene::HintOf(key);
    return {{Zone({key, 1}).name(), Zone({key, 2}).name()}};
  }

  // Only the mask is found by a plain click. The panel keeps saying what was won rather than
  // greying out the prize's name.
  // The mask's ribbon, which trails out from under the heap as a hint, goes with the mask.
  void Find(const std::string& key) override {
    HiddenObjectScene::Find(key);
    MaskName().SetText("tsk_leavesho_won");
    if (key == kMask) Own("spr", "ggg_ribbon").FadeTo(0, kRibbonFade, Ease::kSmooth);
  }

  // ---- The saved state. The finds say which pairs are gone. ----

  static std::vector<Spot> Spots() {
    std::vector<Spot> spots;
    for (int i = 0; i < 2 * kPairs; ++i) spots.push_back({KeyOf(i / 2), i % 2 + 1});
    return spots;
  }

  int PairsFound() const {
    int pairs = 0;
    for (int i = 0; i < kPairs; ++i) pairs += IsFound(KeyOf(i));
    return pairs;
  }

  // The heap that lies open and waits for its partner.
  std::optional<Spot> OpenSpot() const {
    const Value& state = State();
    const Spot spot{state["open1_key"].AsString(), state["open1_num"].AsInt()};
    if (!kHeapClips.contains(spot.Name()) || IsFound(spot.key)) return std::nullopt;
    return spot;
  }

  void RecordProgress(const std::optional<Spot>& open) {
    Value& state = Record().state;
    state.Set("open1_key", open ? open->key : "none");
    state.Set("open1_num", open ? open->number : 0);
    state.Set("count", PairsFound());
    for (const Spot& spot : Spots()) {
      const int spot_state = IsFound(spot.key) ? kMatched : spot == open ? kWaiting : kCovered;
      state.Set(spot.Name(), spot_state);
    }
  }

  // ---- The look ----

  Obj Zone(const Spot& spot) const { return Own("obj", spot.Name()); }
  Obj Heap(const Spot& spot) const { return Own("anm", "anm_cover_" + spot.Name()); }
  Obj Counter() const { return Own("txt", "taskpanel"); }
  Obj MaskName() const { return Own("txt", "taskpanel_ggg"); }
  Obj ButterflyTimer() const { return scene.Maybe(Named("tmr", "anm_static_butterfly")); }

  // The rowan sprig that marks a heap still in play, and whatever else goes with its pair.
  std::vector<Obj> ExtraPictures(const Spot& spot) const {
    std::vector<Obj> pictures;
    for (int i = 1; i <= kMaxExtraPictures; ++i) {
      const std::string picture = Named("spr", spot.Name() + "_dop_" + std::to_string(i));
      if (scene.Exists(picture)) pictures.push_back(scene[picture]);
    }
    return pictures;
  }

  void ShowSpot(const Spot& spot) {
    const bool open = spot == OpenSpot();
    Heap(spot).Pose(ClipsOf(spot).opening, open ? kLastFrame : 0);
    Zone(spot).SetInput(!open);
    if (!IsFound(spot.key)) return;
    Heap(spot).Pose(ClipsOf(spot).opening, kLastFrame);
    Zone(spot).Delete();
    for (const Obj& picture : ExtraPictures(spot)) picture.Delete();
  }

  void ShowCount(int pairs) { Counter().SetTextParam(0, std::to_string(pairs)); }

  void ShowMask() {
    Counter().SetAlp(0);
    MaskName().SetAlp(1);
    Own("spr", kMask).SetAlp(1).SetInput(true);
  }

  void RestButterfly() {
    ButterflyTimer().StartTimer(
        engine.random.Int(kShortestButterflyRest, kLongestButterflyRest), [this] {
          Own("anm", "anm_static_butterfly").Play("static_butterfly", [this] { RestButterfly(); });
        });
  }

  // ---- A move ----

  Steps Opening(const Spot& spot) const {
    return Steps().Do(Sfx("aud_clk_leaves")).Play(Heap(spot).name(), ClipsOf(spot).opening);
  }

  Steps Closing(const Spot& first, const Spot& second) const {  // after a mismatch
    return Steps()
        .Do(Sfx("aud_clk_leaves1"), StartClip(Heap(first).name(), ClipsOf(first).closing))
        .Play(Heap(second).name(), ClipsOf(second).closing);
  }

  Steps Lift(const Spot& spot) {
    Steps steps = Opening(spot);
    const std::optional<Spot> first = OpenSpot();
    if (!first) return steps.Do(InputOff(Zone(spot).name()), [=, this] { RecordProgress(spot); });
    return steps += spot == first->Partner() ? Match(*first, spot) : Mismatch(*first, spot);
  }

  Steps Mismatch(const Spot& first, const Spot& second) {
    Steps steps;
    steps.Wait(kMismatchShownTime) += Closing(first, second);
    return steps.Do(InputOn(Zone(first).name()), [this] { RecordProgress(std::nullopt); });
  }

  Steps Match(const Spot& first, const Spot& second) {
    const int pairs = PairsFound() + 1;
    Steps steps;
    steps.Do(Sfx("reserved/aud_hide"), [=, this] {
      ShowCount(pairs);
      for (const Obj& picture : ExtraPictures(first)) Sparkle(picture, /*with_sound=*/false);
      TakeSprigs(second);
    });
    steps.Wait(kMatchShownTime);
    if (pairs == kPairs) steps += MaskAppears();
    // Both things stay in view in their open heaps; the first heap's sprig goes to the panel.
    return steps.Do(Delete(Zone(first).name(), Zone(second).name()), [this, first] {
      session.hidden_objects.HoTaskFind(Sprig(first).name(), first.key);
      RecordProgress(std::nullopt);
    });
  }

  Obj Sprig(const Spot& spot) const { return Own("spr", spot.Name() + "_dop_1"); }

  void TakeSprigs(const Spot& spot) {
    for (const Obj& picture : ExtraPictures(spot)) {
      Sparkle(picture, /*with_sound=*/false);
      picture.FadeTo(0, kThingFadeTime, Ease::kLinear, [picture] { picture.Delete(); });
    }
  }

  Steps MaskAppears() {
    Steps steps;
    steps.Do([this] {
      Counter().FadeTo(0, kTextFadeTime);
      MaskName().FadeTo(1, kTextFadeTime);
    });
    // The keys stay in their hollow beside it, so the pair lies whole to the end.
    return steps.Fade(Named("spr", kMask), 1, kThingFadeTime).Do(InputOn(Named("spr", kMask)));
  }
};

template struct Made<LeavesHo>;

}  // namespace ashenveil
