/*
 * Opens the book and runs its flashback pages inside the flow of a single story event. OpenBooks
 * takes the lock and plays the opening clip, a timer then leads to the first page, and ShowPage
 * gives each page a callback that shows the next. EndFlashback is the one place that finishes the
 * event.
 */
#include "game/levels/levelext/inventory/bonus_items.h"
#include "game/rules/complex_items.h"
#include "game/rules/flashbacks.h"
#include "game/rules/locks.h"
#include "game/rules/music.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"

namespace ashenveil {
namespace {

constexpr char kBooks[] = "anm_booksext_anm";
constexpr char kVideoPrefix[] = "vid_booksext_vid_flashback_";
constexpr char kWait[] = "tmr_booksext_flashback";
constexpr int kFirstPage = 4;
constexpr int kLastPage = 6;
constexpr double kWaitBeforePages = 0.5;

// Skipped or read to the end, it ends once.
void EndFlashback(Session& session, StoryEvent& hand) {
  // Both the flashback's func_end and the step past the last page lead here. A second call must
  // stop at this test, or it would toggle the item's window again and finish the event twice.
  if (hand.IsDone()) return;
  session.flashbacks.FlashbackHide();
  // The same call closed the item before the pages began, so here it brings it back.
  session.complex_items.ShowComplexItem("booksext");
  hand.Finish();
}

void ShowPage(Session& session, StoryEvent& hand, int page) {
  // The pages run 4, 5, 6; the callback of page 6 asks for 7, which is past kLastPage and ends the
  // run.
  if (page > kLastPage) return EndFlashback(session, hand);
  session.sounds.SoundEnv("aud_flashback_1_env");
  session.sounds.SoundSfxStopAll();
  session.sounds.SoundSfx("aud_flashback_" + std::to_string(page));
  session.flashbacks.FlashbackShow(page,
                                   [&session, &hand, page] { ShowPage(session, hand, page + 1); });
  // Releases the lock OpenBooks took, and on the first page only, since the later pages take none.
  if (page == kFirstPage) session.locks.Lock(false);
}

// The cover and its hollow swap on the bar's icon as the book opens.
void CrossFadeIcon(Scene& scene) {
  // The two curves share their key times: nothing changes until 1.43, then one layer rises as the
  // other falls, and at 1.715 both stand at half.
  scene["inv_booksext_st_1"].Show().Animate(
      Channel::kAlp, {{0, Ease::kLinear, 0}, {1.43, Ease::kLinear, 0}, {2, Ease::kLinear, 1}});
  scene["inv_booksext_back"].Animate(
      Channel::kAlp, {{0, Ease::kLinear, 1}, {1.43, Ease::kLinear, 1}, {2, Ease::kLinear, 0}});
}

// The clip, timer and page callbacks keep references to the session and the event, so both must
// outlive the whole sequence.
void OpenBooks(Session& session, StoryEvent& hand) {
  hand.Begin();
  session.locks.Lock(true);
  session.flashbacks.FlashbackInit({.obj_root = "obj_booksext_vid_flashback_root",
                                    .func_end = [&] { EndFlashback(session, hand); },
                                    .vid_prefix = kVideoPrefix,
                                    .str_prefix = "str_booksext_vid_flashback_",
                                    .lip_prefix = kVideoPrefix});
  CrossFadeIcon(session.scene);
  session.sounds.SoundSfx("aud_use_hand_books");
  session.scene[kBooks].Play("open", [&session, &hand] {
    session.complex_items.ShowComplexItem("booksext");  // it closes, as it is open
    Show("inv_booksext_st_1").Apply(session);
    Hide("inv_booksext_back").Apply(session);
    session.timers.StartTimer(kWait, kWaitBeforePages,
                              [&session, &hand] { ShowPage(session, hand, kFirstPage); });
  });
}

}  // namespace

// The carved hand fits the hollow in the cover, and the book of the school opens on three
// memories of the marsh.
void DescribeBooksExt(ComplexItem& books) {
  StoryEvent& hand = books.Use("handext");
  hand.Flow([&] { OpenBooks(books.session, hand); })
      .Leaves(FirstFrame(kBooks, "open1"), Hide("inv_booksext_back", "inv_booksext_st_1"),
              Show("inv_booksext_st_2"))
      .Unlocks(Enable("spr_booksext_recordsext"))
      .Then(Bbt("after_flashback2"), Theme("aud_dramatic2_mus"));
  books.Get("recordsext").Leaves(EndPose(kBooks, "open"));
}

}  // namespace ashenveil
