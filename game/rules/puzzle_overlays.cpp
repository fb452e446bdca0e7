/*
 * Lets a puzzle's picture be opened over its close-up and closed again by clicks. Setup hides the
 * picture and files it under its win event. Each later toggle looks it up and opens or closes it,
 * going by whether the picture takes input, which serves as the open state. A toggle takes a
 * custom lock that a timer as long as the fade releases, just before the overlay's own end
 * callback. Closing the close-up shuts the overlay without a fade.
 */
#include "game/rules/puzzle_overlays.h"

#include "game/rules/cursors.h"
#include "game/rules/item_use.h"
#include "game/rules/locks.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"

namespace ashenveil {
namespace {

constexpr char kBlocker[] = "mmgzoom";
// Both the picture's fade and the timer in AfterFade use this, so the open and close callbacks
// come when the fade is over.
constexpr double kFade = 0.5;
// A click anywhere beside the pieces closes the overlay.
constexpr Rect kEverywhere{-1024, -1024, 2048, 2048};

}  // namespace

void PuzzleOverlays::Init() {
  engine.actions.Add("common_impl.mmgZoomShow",
                     [this](const Value& args) { mmgZoomShow(args.At(0).AsString()); });
}

void PuzzleOverlays::mmgZoomInit(const std::string& win_event, Overlay overlay) {
  if (session.progress.IsEventDone(overlay.last_event.empty() ? win_event : overlay.last_event)) {
    return;
  }
  const HintRecord* record = session.progress.FindHint(win_event);
  if (!record) return engine.trace.Error("The overlay of " + win_event + " has no hint record");

  const std::string stem = GetObjectName(record->zz) + "_" + win_event;
  const Obj picture = scene["obj_" + stem + "_zoom"];
  const Obj zone = scene.Maybe("gfx_" + stem + "_zone");
  const auto toggle = [this, win_event] { mmgZoomShow(win_event); };
  session.cursors.ShowOver(picture, CURSOR_DOWN);
  session.cursors.ShowOver(zone, CURSOR_LOUPE);
  // The picture's input rectangle is far larger than the picture, so input stays off while it is
  // closed; otherwise it would compete for clicks meant for the close-up.
  picture.OnDown(toggle).SetInputRect(kEverywhere).SetInput(false).Hide().SetAlp(0);
  zone.OnDown(toggle);

  // Only the first setup adds the hook. A repeated one replaces the entry, which the existing hook
  // then finds by name.
  if (puzzles_.insert_or_assign(win_event, Puzzle{std::move(overlay), picture, zone}).second) {
    session.navigation.ZRMeventAdd(HookEvent::kCloseAfter, record->zz,
                                   [this, win_event] { mmgZoomReset(win_event); });
  }
}

void PuzzleOverlays::mmgZoomShow(const std::string& win_event) {
  const auto found = puzzles_.find(win_event);
  if (found == puzzles_.end()) return;
  const Puzzle puzzle = found->second;  // its callbacks may set it up anew
  session.locks.LockCustom(kBlocker, true);
  if (puzzle.picture.input()) {
    Close(win_event, puzzle);
  } else {
    Open(win_event, puzzle);
  }
}

void PuzzleOverlays::mmgZoomReset(const std::string& win_event) {
  const auto found = puzzles_.find(win_event);
  if (found == puzzles_.end() || !found->second.picture.input()) return;
  SetOpen(found->second, false);
  // A fade still running is stopped first, or it would go on changing the alpha set here.
  found->second.picture.StopAnimation(Channel::kAlp).SetAlp(0).Hide();
}

void PuzzleOverlays::Open(const std::string& win_event, const Puzzle& puzzle) {
  puzzle.picture.Show().FadeTo(1, kFade);
  AfterFade(puzzle.overlay.open);
  SetOpen(puzzle, true);
  session.sounds.SoundSfx(puzzle.overlay.zoom_in_sound);
  // With a last_event set, the overlay can outlive its win event; it then opens without the
  // mini-game.
  if (!session.progress.IsEventDone(win_event)) {
    session.minigames.MiniGameShow(GetObjectName(win_event));
  }
  if (puzzle.overlay.preopen) puzzle.overlay.preopen();
}

void PuzzleOverlays::Close(const std::string& win_event, const Puzzle& puzzle) {
  // The picture must stay shown until it has faded out. The callback holds its own handle because
  // the caller's copy of the puzzle is gone by then.
  puzzle.picture.FadeTo(0, kFade, Ease::kLinear, [picture = puzzle.picture] { picture.Hide(); });
  AfterFade(puzzle.overlay.close);
  SetOpen(puzzle, false);
  session.sounds.SoundSfx(puzzle.overlay.zoom_out_sound);
  if (!session.progress.IsEventDone(win_event)) {
    session.minigames.MiniGameHide(GetObjectName(win_event));
  }
  if (puzzle.overlay.preclose) puzzle.overlay.preclose();
}

// Picture and zone take input in turn, so that a click always reaches the one that can toggle the
// overlay back.
void PuzzleOverlays::SetOpen(const Puzzle& puzzle, bool open) {
  puzzle.picture.SetInput(open);
  puzzle.zone.SetInput(!open);
  session.item_use.UseItemLock = open;
}

// Timed apart from the picture: a won puzzle may delete it, and the blocker must still lift.
void PuzzleOverlays::AfterFade(Callback then) {
  session.timers.StartTimer(kFade, [this, then = std::move(then)] {
    session.locks.LockCustom(kBlocker, false);
    if (then) then();
  });
}

}  // namespace ashenveil
