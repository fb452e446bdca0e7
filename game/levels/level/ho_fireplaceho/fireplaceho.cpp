// The school's mantelpiece. The last find of each group of four swings a picture open, and counts
// once the note behind it has been read. A replay tells no story: there every find counts at once.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"
#include "game/interface/interface.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/levels/level/hiding_places.h"
#include "game/rules/notes.h"
#include "game/shell/level.h"

namespace ashenveil {
namespace {

constexpr int kGroupCount = kHidingPlaces.size();
// Taken from the first row of the table; the array type makes every row the same length.
constexpr int kGroupSize = kHidingPlaces.front().size();

constexpr char kUnderSpider[] = "bbb";
constexpr char kInBox[] = "ddd";
constexpr char kOnRibbon[] = "hhh";
constexpr char kTorn[] = "lll";

constexpr double kLidFade = 0.5;
// Longer than the lid's fade of 0.5 s, so the thing in the box is not uncovered before the lid has
// gone.
constexpr double kBoxTime = 0.6;
constexpr double kRibbonFade = 0.3;
constexpr double kOpeningDelay = 0.5;
constexpr double kShadowFade = 0.5;

// Gives the row that holds the key, such as 1 for "jjj". A key that is in no row gives 3, one past
// the last group, so callers must pass listed keys.
int GroupOf(const std::string& key) {
  const auto holds = [&](const auto& group) { return std::ranges::count(group, key) > 0; };
  return static_cast<int>(std::ranges::find_if(kHidingPlaces, holds) - kHidingPlaces.begin());
}

std::string Number(int group) { return std::to_string(group + 1); }
std::string OpenClip(int group) { return "open" + Number(group); }

}  // namespace

// The first three finds of a group go straight to the base class. The fourth runs OpenHidingPlace,
// which swings the picture, keeps the key in pending_ and opens the note; closing the note calls
// RecordPending, which hands the key to the base class. Until then the find is not counted, and
// each count of a group has to allow for that.
class FireplaceHo : public HiddenObjectScene {
 public:
  FireplaceHo(Session& owner, const std::string& name)
      : HiddenObjectScene(owner, name,
                          {"ruins",
                           Panel::kWords,
                           kGroupCount * kGroupSize,
                           "code",
                           "",
                           {.every_find_counts = true}}) {}

  void PreOpen() override {
    HiddenObjectScene::PreOpen();
    if (IsFound(kOnRibbon)) Own("spr", "hhh_tr").Hide();
    if (IsFound(kTorn)) Own("spr", "llltrtr_sh").Hide();
    if (variant().every_find_counts) return;
    if (pending_) GreyOut(*pending_);
    for (int group = 0; group < kGroupCount; ++group) {
      // A find still waiting on its note is not counted, so its group stands at three and is
      // passed over here; Open sees to its note.
      if (FoundIn(group) < kGroupSize) continue;
      HidingPlace(group).Pose(OpenClip(group), kLastFrame);
      Note(group, "_tr").SetInput(true);
    }
  }

  // The map leads away from an open note without closing it.
  void Open() override {
    if (pending_) ReadNote(GroupOf(*pending_));
  }

 private:
  void Describe() override {
    const std::string spider = Named("anm", "anm_spider_static");
    CoverUntilClicked(kUnderSpider, Steps().Do(Sfx("aud_clk_spider")).Play(spider, "click_spider"),
                      Delete(spider));
    DescribeBox();
    CoverUntilMended(kTorn, "aud_put_paper", Named("spr", "llltrtr_sh"));
    for (int group = 0; group < kGroupCount; ++group) DescribeNote(group);
  }

  void DescribeBox() {
    const Obj shut = Own("spr", "ddd_close_cover");
    const Obj open = Own("spr", "ddd_open_cover");
    // Copies the two objects, because it runs on a click, long after DescribeBox has returned.
    const auto lift_lid = [=] {
      shut.FadeTo(0, kLidFade);
      open.FadeTo(1, kLidFade);
    };
    CoverUntilClicked(kInBox, Steps().Do(Sfx("aud_open_wood_box_smal"), lift_lid).Wait(kBoxTime),
                      All(Hide(shut.name()), Alpha(open.name(), 1)));
  }

  // The shadow goes as the note opens and comes back as it closes. The close handler is the point
  // where a pending find is counted.
  void DescribeNote(int group) {
    const Obj shadow = Note(group, "_tr_sh");
    session.notes.NoteInit(Note(group, "_tr").name(), Note(group).name(),
                           {.remark = "txt_fireplaceho_" + Number(group),
                            .func_preopen = [shadow] { shadow.FadeTo(0, kShadowFade); },
                            .func_preclose = [shadow] { shadow.FadeTo(1, kShadowFade); },
                            .func_close = [this] { RecordPending(); }});
  }

  void Find(const std::string& key) override {
    // A find still pending must be counted first: otherwise a new one could take its place in
    // pending_ and the old one would be lost.
    RecordPending();
    if (key == kTorn) Own("spr", "llltrtr_sh").Hide();
    // The find in hand is not counted yet, hence the + 1: with two found, 3 < 4 and it counts at
    // once; with three found, 4 < 4 fails and the picture opens.
    if (variant().every_find_counts || FoundIn(GroupOf(key)) + 1 < kGroupSize) {
      return HiddenObjectScene::Find(key);
    }
    OpenHidingPlace(key);
  }

  void OpenHidingPlace(const std::string& key) {
    const int group = GroupOf(key);
    Sparkle(Own("spr", key));
    // The list shows the thing as found right away, although the find is counted only after the
    // note.
    GreyOut(key);
    scene.Maybe(Named("spr", key + "_sh")).Delete();
    // Goes by the group and not the key, because any of its four things may be the last one found.
    if (group == GroupOf(kOnRibbon)) Own("spr", "hhh_tr").FadeTo(0, kRibbonFade);

    const Steps swing = Steps()
                            .Wait(kOpeningDelay)
                            .Do(Sfx("aud_open_hide"))
                            .Play(HidingPlace(group).name(), OpenClip(group))
                            .Do(Delete(Named("spr", key)));
    Hold(swing, [this, key, group] {
      // Set before the note opens, so that the note's close handler has a key to count.
      pending_ = key;
      ReadNote(group);
    });
  }

  // Opens the note through its own press handler, the way a player's press would.
  void ReadNote(int group) { Note(group, "_tr").SetInput(true).Call(Slot::kDown); }

  void RecordPending() {
    // The exchange empties pending_ before the find is counted, so a second call does nothing. The
    // call names the base class on purpose: this class's Find would see the fourth of the group
    // again and open the picture once more.
    if (const auto key = std::exchange(pending_, std::nullopt)) HiddenObjectScene::Find(*key);
  }

  void GreyOut(const std::string& key) {
    session.interface.Find<TaskPanel>()->GreyOut(Named("tsk", key));
  }

  int FoundIn(int group) const {
    return static_cast<int>(std::ranges::count_if(
        kHidingPlaces[group], [this](std::string_view key) { return IsFound(std::string(key)); }));
  }

  Obj HidingPlace(int group) const { return Own("anm", "anm_" + OpenClip(group)); }
  Obj Note(int group, const std::string& part = "") const {
    return Own("spr", "note" + Number(group) + Number(group) + part);
  }

  std::optional<std::string> pending_;  // found, but its note is still being read
};

template struct Made<FireplaceHo>;

}  // namespace ashenveil
