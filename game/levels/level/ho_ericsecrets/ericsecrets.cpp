// Eric's room. Each page of his diary hints at two things; after the last, the cupboard opens.

#include <algorithm>
#include <array>

#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"
#include "game/interface/interface.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/rules/remarks.h"
#include "game/rules/sounds.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

// Twelve things at two a page fill pages 1 to 6, which leaves page 7 for the thirteenth, the
// monogram.
constexpr int kMonogramPage = 7;
constexpr char kMonogram[] = "mmm";
constexpr double kMonogramTextX = -39;  // the panel's middle, once Eric's face has gone
constexpr double kPageTurnTime = 0.4;

struct HidingPlace {
  const char* key;
  const char* sound;
};
constexpr HidingPlace kHidingPlaces[] = {{"jjj", "aud_open_case"}, {"kkk", "aud_clk_cloth"}};

// The values of `markStatus`.
constexpr char kInPlainSight[] = "none";
constexpr char kCovered[] = "mark";
constexpr char kUncovered[] = "unmark";

// A clue has two parameters for each thing, one on either side of the words that hint at it.
void ColourWords(const Obj& text, int thing, std::optional<Color> color) {
  // The parameters run in pairs from 1: thing 0 uses 1 and 2, thing 1 uses 3 and 4. Without a
  // colour both are emptied, which also takes away a colour set earlier.
  const std::string opening = color ? "<color r='" + std::to_string(color->r) + "' g='" +
                                          std::to_string(color->g) + "' b='" +
                                          std::to_string(color->b) + "'>"
                                    : "";
  text.SetTextParamMarkup(2 * thing + 1, opening);
  text.SetTextParamMarkup(2 * thing + 2, color ? "</color>" : "");
}

}  // namespace

// The diary's page decides what can be taken. Find records the progress and compares the page
// before and after: the same page is only coloured anew, a new one is turned to, and the last one
// first opens the cupboard. SetPage is where things and covers are enabled, so a change of page or
// of a mark has no effect on the scene until it runs.
class EricSecrets : public HiddenObjectScene {
 public:
  EricSecrets(Session& owner, const std::string& name)
      : HiddenObjectScene(owner, name,
                          {.location = "mansion",
                           .panel = Panel::kOwnList,
                           .things = 13,
                           .reward = "monograme"}) {}

  void PreOpen() override {
    HiddenObjectScene::PreOpen();
    // Has to come before the first use of Page, because it works the page out again from the
    // finds.
    RecordProgress();
    for (const HidingPlace& place : kHidingPlaces) {
      // True for a place that was opened and for one whose thing is already found, so both show
      // the end of their clip.
      if (!IsCovered(place.key)) ShowUncovered(place.key);
    }
    SetPage();
    if (Page() == kMonogramPage) Face().Delete();
  }

  void Open() override { ReadAloud(); }

  void Close() override {
    session.sounds.SoundVoiceStop();
    HiddenObjectScene::Close();
    // The remark waits until the base class has closed the scene, and is shown only if the scene
    // is done.
    if (Record().done) session.remarks.ShowBbt("after_win_ericsecrets");
  }

 private:
  void Describe() override {
    for (const HidingPlace& place : kHidingPlaces) {
      OnClick(Named("obj", place.key), [this, place] { Unmarking(place); });
    }
  }

  void Prepare() override {
    Record().state = Value::Map();
    for (const std::string& key : keys) SetMark(key, kInPlainSight);
    // Has to follow the loop above, which marks every key as in plain sight, these two included.
    for (const HidingPlace& place : kHidingPlaces) SetMark(place.key, kCovered);
  }

  HintGroups HintOf(const std::string& key) const override {
    HintGroups groups = HiddenObjectScene::HintOf(key);
    // While a thing is shut away, its cover joins the hints as a group of its own.
    if (IsCovered(key)) groups.push_back({Named("obj", key)});
    return groups;
  }

  void Find(const std::string& key) override {
    HiddenObjectScene::Find(key);
    // The monogram belongs to no pair, so finding it turns no page.
    if (key == kMonogram) return;
    // Taken before RecordProgress moves it on, so that the two pages can be compared.
    const int page = Page();
    RecordProgress();
    if (Page() == page) return SetPage();
    if (Page() == kMonogramPage) return RevealMonogram();
    Hold(Steps().Do([this] { TurnPage(); }).Wait(kPageTurnTime));
  }

  // ---- The saved state ----

  int Page() const { return State()["page"].AsInt(1); }
  // Page 1 gives things 0 and 1, page 6 gives things 10 and 11.
  static std::array<std::string, 2> ThingsOf(int page) {
    return {KeyOf(2 * page - 2), KeyOf(2 * page - 1)};
  }

  // The page follows from the finds, so a damaged save cannot strand the player on the wrong one.
  void RecordProgress() {
    // Stops at the first page with a thing missing. With things 0 to 3 found and 4 missing the
    // result is page 3, even if a later thing were found; with all twelve found it is page 7.
    int page = 1;
    while (page < kMonogramPage && IsFound(ThingsOf(page)[0]) && IsFound(ThingsOf(page)[1])) ++page;
    Value& state = Record().state;
    state.Set("page", page);
    for (const std::string& key : keys) state.Slot("items").Set(key, IsFound(key));
  }

  void SetMark(const std::string& key, const char* mark) {
    Record().state.Slot("markStatus").Set(key + "_mark", mark);
  }

  bool IsCovered(const std::string& key) const {
    const Value& mark = State()["markStatus"][key + "_mark"];
    // A thing without a cover object does not count as covered, whatever its mark says. Where
    // there is one, it takes the "unmark" value or the find itself to end the cover.
    return scene.Exists(Named("obj", key)) && !IsFound(key) && mark.AsString() != kUncovered;
  }

  // ---- The diary ----

  Obj Clue() const { return Own("txt", "taskpanel"); }
  Obj Face() const { return Own("spr", "taskpanel_face"); }

  // Shows the current page, and lets the player take what it speaks of. Words of a thing that is
  // still shut away are blue, and the list marks that thing, so the panel's tag says what blue
  // means while such words are on the page.
  void SetPage() {
    // Comes before the branch, so that the marks are also cleared on the monogram's page.
    MarkShutAway();
    if (Page() == kMonogramPage) {
      ColourWords(Clue().SetText("tsk_ericsecrets_monogram").SetX(kMonogramTextX), 0,
                  TaskPanel::GetTaskColors());
      Own("spr", kMonogram).Enable();
      Own("anm", "anim_open_mmm").Pose("open_mmm_end", kLastFrame);
      return;
    }
    Clue().SetText("tsk_ericsecrets_" + std::to_string(Page()));
    int thing = 0;
    for (const std::string& key : ThingsOf(Page())) {
      std::optional<Color> color;
      if (IsCovered(key)) {
        // A cover starts to take clicks when its page comes up, and the thing beneath is not
        // enabled until the cover has gone.
        Own("obj", key).SetInput(true);
        color = TaskPanel::GetTaskMarkedColors();
      } else if (!IsFound(key)) {
        Own("spr", key).Enable();
        color = TaskPanel::GetTaskColors();
      }
      // The index moves on for a found thing too, so the second thing keeps its own pair of
      // parameters. A found thing has no colour, which empties its pair.
      ColourWords(Clue(), thing++, color);
    }
  }

  void MarkShutAway() {
    auto* panel = session.interface.Find<TaskPanel>();
    if (!panel) return;
    const auto on_page = ThingsOf(Page());
    // Goes through all the keys and not just the page's two, so that marks from the page before
    // are taken off.
    for (const std::string& key : keys) {
      const bool shown = Page() != kMonogramPage && std::ranges::count(on_page, key) > 0;
      panel->SetTaskMark(Named("tsk", key), shown && IsCovered(key));
    }
  }

  void TurnPage() {
    // The copy has to be made before SetPage replaces the text: it carries the old words and fades
    // out while the new ones fade in.
    scene.Copy(Clue().name(), Named("txt", "taskpanel_trans"), Named("obj", "taskpanel"))
        .FadeTo(0, kPageTurnTime);
    SetPage();
    Clue().SetAlp(0).FadeTo(1, kPageTurnTime);
    ReadAloud();
  }

  void ReadAloud() {
    if (Page() == kMonogramPage) return;
    session.sounds.SoundVoice("aud_eric_" + std::to_string(Page()) + "_voc");
  }

  // ---- What opens ----

  void RevealMonogram() {
    const auto name_it = [this] {
      TurnPage();
      Face().FadeTo(0, kPageTurnTime);
    };
    // The page turns after the clip, because SetPage poses the cupboard at its open end and would
    // cut the opening short.
    Hold(Steps().Do(Sfx("aud_open_ambry")).Play(Named("anm", "anim_open_mmm"), "open_mmm"),
         name_it);
  }

  void Unmarking(const HidingPlace& place) {
    const std::string key = place.key;
    // Runs when the clip has ended, so it holds its own copy of the key. The mark is changed
    // before SetPage, which reads it to choose the colour and to enable the thing.
    const auto uncover = [this, key] {
      SetMark(key, kUncovered);
      ShowUncovered(key);
      SetPage();
    };
    Hold(Steps()
             .Do(Sfx(place.sound), Delete(Named("obj", key)))
             .Play(Named("anm", "anim_" + key), "anim_" + key)
             .Do(uncover));
  }

  // Shared by the click and by PreOpen, so a place looks the same when just opened and when the
  // scene is entered again.
  void ShowUncovered(const std::string& key) {
    Own("anm", "anim_" + key).Pose("anim_" + key + "_end", kLastFrame);
    Own("obj", key).Delete();
  }
};

template struct Made<EricSecrets>;

}  // namespace ashenveil
