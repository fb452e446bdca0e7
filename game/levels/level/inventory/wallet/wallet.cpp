/*
 * Describes a wallet that a monogram opens, with a note that leads into a flashback and a diamond
 * to take afterwards. The first click unfolds the note and makes way for the second, which starts
 * the flashback. StartFlashback clears the note and the wallet's view away, ShowPage then goes
 * from page to page through its own callback, and EndFlashback brings the wallet back and finishes
 * the event. That event is handed on by reference through all of these, and its completion is what
 * tells them that the flashback is over.
 */
#include "game/levels/level/inventory/late_items.h"
#include "game/levels/level/inventory/reading.h"
#include "game/rules/complex_items.h"
#include "game/rules/flashbacks.h"
#include "game/rules/locks.h"
#include "game/rules/music.h"
#include "game/rules/sounds.h"

namespace ashenveil {
namespace {

constexpr char kWallet[] = "anm_wallet_anm";
constexpr char kPhotograph[] = "spr_wallet_wallet_open_tr";
constexpr char kFoldedNote[] = "spr_wallet_tekst";
constexpr char kOpenNote[] = "obj_wallet_note";
constexpr char kReadZone[] = "gfx_wallet_clk_walletreadnote_zone";
constexpr char kFlashbackZone[] = "gfx_wallet_clk_flashback1_zone";
constexpr char kVideoPrefix[] = "vid_wallet_vid_flashback_";

constexpr double kNoteTime = 0.5;
// Longer than kNoteTime, so the sheet has reached full size by the time its fade ends.
constexpr double kNoteFadeIn = 0.6;
constexpr double kFoldedScale = 0.8;
constexpr Vec kNoteSlide{-600, 0};
constexpr double kClosingTime = 0.5;
// Each page needs its sounds "aud_flashback_<n>" and "aud_flashback_<n>_env", and the pages'
// videos have their rows in list_video_resize, so a change here reaches those too.
constexpr int kPages = 3;

// Reading is not remembered until the flashback has been seen, so the note starts folded each time.
Effect FoldNote() {
  // Puts back what UnfoldNote changes: the sheet is clear, the folded note opaque, and clicks go
  // to reading again rather than to the flashback.
  return All(Alpha(kOpenNote, 0), Alpha(kFoldedNote, 1), Enable(kReadZone),
             Disable(kFlashbackZone));
}

Effect UnfoldNote(Scene& scene) {
  const auto unfold = [&scene] {
    scene[kFoldedNote].FadeTo(0, kNoteTime);
    scene[kOpenNote].SetScale(kFoldedScale).ScaleTo(1, kNoteTime);
  };
  // The read zone goes off before anything moves, so a second click cannot start the unfolding
  // again.
  const Steps steps = Steps()
                          .Do(Disable(kReadZone), Sfx("reserved/aud_paper_open"), unfold)
                          .Fade(kOpenNote, 1, kNoteFadeIn);
  return Locked(steps, Enable(kFlashbackZone));
}

void EndFlashback(Session& session, StoryEvent& flashback) {
  // Both the last page and func_end lead here. Whichever comes second finds the event done and
  // leaves, so the wallet is not shown, nor the event finished, twice.
  if (flashback.IsDone()) return;
  session.music.SoundThemeStop();
  session.flashbacks.FlashbackHide();
  session.complex_items.ShowComplexItem("wallet");
  flashback.Finish();
}

// Pages count from 1. The callback of page 3 asks for page 4, which is past kPages and so ends the
// flashback.
void ShowPage(Session& session, StoryEvent& flashback, int page) {
  if (page > kPages) return EndFlashback(session, flashback);
  const std::string sound = "aud_flashback_" + std::to_string(page);
  session.sounds.SoundEnv(sound + "_env");
  // Silences the previous page before this one's sound starts; in the other order it would cut off
  // the new sound as well.
  session.sounds.SoundSfxStopAll();
  session.sounds.SoundSfx(sound);
  session.flashbacks.FlashbackShow(
      page, [&session, &flashback, page] { ShowPage(session, flashback, page + 1); });
}

// The callbacks below run after this function has returned. They may capture by reference only
// because both parameters are references to longer-lived objects; a local would have to be copied.
void StartFlashback(Session& session, StoryEvent& flashback) {
  // From the click on, or another view could be opened before the first page covers it.
  session.locks.LockCustom(kFlashbackBlocker, true);
  flashback.Begin();
  session.flashbacks.FlashbackInit({.obj_root = "obj_wallet_vid_flashback_root",
                                    .func_end = [&] { EndFlashback(session, flashback); },
                                    .vid_prefix = kVideoPrefix,
                                    .str_prefix = "str_wallet_vid_flashback_",
                                    .lip_prefix = kVideoPrefix});
  // The target is reckoned from where the note lies now: from x = 100 it would slide to -500. It
  // fades over the same time, and only then is the wallet hidden.
  const Obj note = session.scene[kOpenNote];
  note.MoveTo(note.pos() + kNoteSlide, kNoteTime);
  Steps()
      .Fade(kOpenNote, 0, kNoteTime)
      .Do([&session] { session.complex_items.HideComplexItem(); })
      .Wait(kClosingTime)
      .Run(session, [&] { ShowPage(session, flashback, 1); });
}

}  // namespace

void DescribeWallet(ComplexItem& wallet) {
  wallet.Use("monogramh")
      .Plays(kWallet, "click_wallet")
      .Leaves(FirstFrame(kWallet, "end_wallet2"), Enable(kPhotograph), Show(kFoldedNote),
              Hide("inv_wallet_back"), Show("inv_wallet_st_1"))
      .Unlocks(Enable(kReadZone));

  wallet.Click("clk_walletreadnote").Flow(UnfoldNote(wallet.scene));
  // The note is folded only between the two events: before use_monogramh the wallet is still shut,
  // and after clk_flashback1 the note has been deleted.
  wallet.OnPreOpen(IfDone({"use_monogramh"}, UnlessDone({"clk_flashback1"}, FoldNote())));

  // Kept by name because the flow needs its own event to finish it. Finishing it also completes
  // clk_walletreadnote, which unfolding the note alone does not do.
  StoryEvent& flashback = wallet.Click("clk_flashback1");
  flashback.Flow([&] { StartFlashback(wallet.session, flashback); })
      .Completes({"clk_walletreadnote"})
      .Leaves(Delete(kOpenNote, kFoldedNote, kReadZone), Hide("inv_wallet_st_1"),
              Show("inv_wallet_st_2"))
      .Unlocks(Enable("spr_wallet_diamond"))
      .Then(Bbt("after_flashback1"), Theme("aud_dramatic2_mus"));

  wallet.Get("diamond");

  wallet.Idle(kPhotograph, Bbt("wallet_photograph"));
}

}  // namespace ashenveil
