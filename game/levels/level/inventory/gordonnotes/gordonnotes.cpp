/*
 * Two keys, the guns and the diamond, go into the notebook's cover in either order and together
 * enable the crystal puzzle. Winning it plays the opening of the book and enables the tusk inside.
 * The bar icon follows the same progress, including the stage of the puzzle, which is read from
 * the saved events.
 */
#include "game/interface/complex_inv/complex_inv.h"
#include "game/interface/interface.h"
#include "game/levels/level/inventory/gordonnotes/crystal_puzzle.h"
#include "game/levels/level/inventory/late_items.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kCover[] = "spr_gordonnotes_cover";
constexpr char kRestingClasp[] = "anm_gordonnotes_anm_gord_idle_book";
constexpr char kShutClasp[] = "spr_gordonnotes_lock_closed";
constexpr char kOpenClasp[] = "spr_gordonnotes_lock_open";
constexpr char kOpenBook[] = "spr_gordonnotes_book_open";
constexpr char kBadge[] = "anm_gordonnotes_anm_gord_use_guns1";
constexpr char kSetDiamond[] = "anm_gordonnotes_anm_gord_use_diamond";
constexpr char kFlyingDiamond[] = "spr_gordonnotes_diamond";
constexpr char kCrystals[] = "obj_gordonnotes_win_gordonnotes_zoom";
constexpr char kTusk[] = "spr_gordonnotes_pigfang";
constexpr char kTuskShadow[] = "spr_gordonnotes_pigfang_sh";

// One list serves the icon, the crystals' unlocking and the needs of the win, so the three agree
// on when the lock is ready.
EventList BothKeys() { return {"use_twoguns", "use_diamond"}; }

// After a load the bar icon bares the stones whose caps the crystal lock has already let go; the
// puzzle itself bares them as it is played.
Effect BaredStones() {
  const auto bare = [](Session& session) {
    const Value saved(session.kx_global.Current().events["win_gordonnotes"].state);
    // With no usable save this is 1 and the loop bares nothing; a saved 3 bares stones 1 and 2.
    // The limits match those in CrystalPuzzle::Restore.
    const int reached = CrystalBoard::FromValue(saved).value_or(CrystalBoard{}).state;
    for (int stage = 1; stage < reached; ++stage) {
      session.scene["inv_gordonnotes_st_stone_" + std::to_string(stage)].SetAlp(1);
    }
  };
  // Once the puzzle is won its stones are deleted from the icon, so there is nothing left to bare.
  return UnlessDone({"win_gordonnotes"}, Effect(bare, {}));
}

// The badge and the diamond come in either order, and the second wakes the crystals.
StoryEvent& FitKey(ComplexItem& notebook, const std::string& item) {
  // Holds what the two keys have in common. The callers chain their own clip and further Leaves
  // onto the returned event.
  return notebook.Use(item)
      .Leaves(IfDone(BothKeys(), Alpha("inv_gordonnotes_st_dop1_diamond", 1), BaredStones()))
      .Unlocks(IfDone(BothKeys(), Enable(kCrystals)));
}

Steps SetDiamond(Scene& scene) {
  static constexpr double kFlightTime = 0.5;
  static constexpr Vec kFrom{1005, 527};
  static constexpr Vec kSocket{744, 392};
  const auto fly = [diamond = scene[kFlyingDiamond]] {
    // The diamond starts at twice its size and shrinks to normal on the way to the socket. The
    // move, the scaling and the fade of the step below all last 0.5 seconds, so they end together.
    diamond.SetPos(kFrom).MoveTo(kSocket, kFlightTime).SetScale(2).ScaleTo(1, kFlightTime);
  };
  return Steps().Do(fly).Fade(kFlyingDiamond, 1, kFlightTime);
}

// The wave of light has 1.3 seconds, the clasp 0.55, and the cover then fades out as the open book
// fades in over 0.45, about 2.3 seconds in all. The scene and the puzzle are held by reference and
// must outlive the steps.
Steps OpenBook(Scene& scene, CrystalPuzzle& puzzle) {
  static constexpr double kShineTime = 1.3;
  static constexpr double kClaspTime = 0.55;
  static constexpr double kFade = 0.45;
  const auto unclasp = [&scene] {
    // The resting animation is deleted in the same step, so the shut clasp is set to full alpha to
    // take its place before it fades into the open one.
    scene[kShutClasp].SetAlp(1).FadeTo(0, kFade, Ease::kDecelerate);
    scene[kOpenClasp].FadeTo(1, kFade, Ease::kAccelerate);
  };
  // The clasp's own fade of 0.45 seconds fits in the 0.55 second wait, so the open clasp is fully
  // visible before it fades with the cover.
  const auto lift_cover = [&scene] {
    for (const char* part : {kCover, kOpenClasp, kBadge, kSetDiamond}) scene[part].FadeTo(0, kFade);
  };
  // The tusk is shown while the cover still hides it, so it is in place when the book opens. It is
  // enabled for taking after the win.
  return Steps()
      .Do([&puzzle] { puzzle.ShineInWave(); })
      .Wait(kShineTime)
      .Do(Show(kTusk, kTuskShadow), Delete(kRestingClasp), unclasp)
      .Wait(kClaspTime)
      .Do(lift_cover)
      .Fade(kOpenBook, 1, kFade);
}

}  // namespace

void DescribeGordonNotes(ComplexItem& notebook) {
  notebook.session.interface.Find<ComplexInv>()->DisableCropRect(notebook.token());

  // The layer st_diamond goes with the closed cup; when both keys are in, FitKey shows
  // dop1_diamond on the icon.
  FitKey(notebook, "twoguns")
      .Plays(kBadge, "use_guns1")
      .Leaves(EndPose(kBadge, "use_guns1"), Hide("inv_gordonnotes_back"),
              Delete("inv_gordonnotes_st_closed_cup", "inv_gordonnotes_st_diamond"),
              Alpha("inv_gordonnotes_st_opened_cup", 1));

  FitKey(notebook, "diamond")
      .Runs(SetDiamond(notebook.scene))
      .Leaves(Delete(kFlyingDiamond), EndPose(kSetDiamond, "use_diamond"),
              Alpha("inv_gordonnotes_st_diamond", 1));

  auto puzzle = std::make_unique<CrystalPuzzle>(notebook.session, notebook.token());
  // The steps are built before the puzzle is moved away, as the pointer is empty afterwards. The
  // reference they keep stays good, since moving a unique_ptr does not move the object it owns.
  const Steps opening = OpenBook(notebook.scene, *puzzle);
  // The Leaves set the end state outright: the cover parts are deleted, the crystals stop taking
  // input, and the open book is at full alpha whatever the fades have reached.
  notebook.Win(std::move(puzzle), {.needs = BothKeys()})
      .Runs(opening)
      .Sound("aud_win_gordonnotes")
      .Leaves(Delete(kCover, kRestingClasp, kShutClasp, kOpenClasp, kBadge, kSetDiamond,
                     "spr_gordonnotes_lock_1", "spr_gordonnotes_lock_2"),
              InputOff(kCrystals), Alpha(kOpenBook, 1), Show(kTuskShadow),
              Delete("inv_gordonnotes_st_opened_cup", "inv_gordonnotes_st_dop1_diamond",
                     "inv_gordonnotes_st_stone_1", "inv_gordonnotes_st_stone_2"),
              Alpha("inv_gordonnotes_st_end", 1))
      .Unlocks(Enable(kTusk));

  // The shadow is a sprite of its own and would otherwise stay on the page.
  notebook.Get("pigfang").Leaves(Delete(kTuskShadow));
}

}  // namespace ashenveil
