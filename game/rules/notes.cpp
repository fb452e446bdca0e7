/*
 * Flies a large note out of its small one for reading, and folds it back on the next click. Clicks
 * on either note reach NoteMDown, which opens or closes depending on whether the large note takes
 * input; a click on the dark back goes the same way through NoteHide. Both flights share one timer
 * and one blocker, so a single note moves at a time. If the place closes in the middle, Reset puts
 * everything back without waiting for a flight.
 */
#include "game/rules/notes.h"

#include <algorithm>

#include "game/rules/complex_items.h"
#include "game/rules/cursors.h"
#include "game/rules/item_use.h"
#include "game/rules/locks.h"
#include "game/rules/progress.h"
#include "game/rules/remarks.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"

namespace ashenveil {
namespace {

constexpr char kBack[] = "spr_note_init_black_back";
constexpr char kBlocker[] = "noteanim";
constexpr char kFlightTimer[] = "tmr_common_impl_note";
constexpr double kFlight = 0.45;
constexpr double kFoldedScale = 0.5;
constexpr double kBackAlpha = 0.5;
constexpr double kBackDepthGap = 0.01;

void RunIfSet(Callback action) {
  if (action) action();
}

}  // namespace

void Notes::Init() {
  engine.actions.Add("common_impl.NoteHide", [this](const Value&) { NoteHide(); });
}

void Notes::NoteInit(const std::string& small, const std::string& large, NoteOptions options) {
  // The back is shared by all notes, so it is loaded and wired only with the first.
  if (notes_.empty()) {
    scene.Load("assets/rules");
    session.cursors.ShowOver(scene[kBack].OnDown([this] { NoteHide(); }), CURSOR_HAND);
  }
  // The handlers below keep references to the Note. They stay valid because a std::map does not
  // move its entries and none is erased here.
  const auto [entry, is_new] =
      notes_.try_emplace({small, large}, Note{scene[small], scene[large], scene[large].pos(),
                                              session.complex_items.ObjGetOwnerZzRmMgHo(small)});
  Note& note = entry->second;
  note.options = std::move(options);
  // Binding again would wrap each click handler in itself once more.
  if (!is_new) return;

  Bind(note, note.small);
  Bind(note, note.large);
  // Shown but transparent and without input: this is the closed state that NoteMDown tests for.
  note.large.Show().SetAlp(0).SetInput(false);
  if (!session.level.policy().fires_follow_ups) return;
  session.cursors.ShowOver(note.small, CURSOR_LOUPE);
  session.cursors.ShowOver(note.large, CURSOR_HAND);
}

void Notes::Bind(Note& note, const Obj& object) {
  // The handler that was there before is read out first and still runs, ahead of the note's own.
  object.OnDown([this, &note, earlier = object.Handler(Slot::kDown)] {
    RunIfSet(earlier);
    NoteMDown(note);
  });
}

void Notes::NoteRelaseLock(const std::string& small) {
  for (auto& [names, note] : notes_) {
    if (note.small.name() == small) note.holds_place = false;
  }
}

bool Notes::Holds(const std::string& place) const {
  return std::ranges::any_of(notes_, [&](const auto& entry) {
    return entry.second.holds_place && entry.second.place == place;
  });
}

void Notes::NoteRemovable(const std::string& small, Callback removed) {
  NoteRelaseLock(small);
  for (auto& [names, note] : notes_) {
    // Even an empty callback fills the optional, and that alone marks the note as removable for
    // Close.
    if (note.small.name() == small) note.removed = removed;
  }
}

// Goes through the large note's own click handler, so closing by the back and by the note are the
// same.
void Notes::NoteHide() { scene[opened_].Call(Slot::kDown); }

void Notes::NoteMDown(Note& note) {
  // A click in mid-flight is dropped, whichever note it hits.
  if (session.timers.IsRunning(kFlightTimer)) return;
  if (!session.level.policy().fires_follow_ups) {
    note.small.SetInput(false);  // a replay tells no story
  } else if (note.large.input()) {
    Close(note);
  } else {
    Open(note);
  }
}

void Notes::Open(Note& note) {
  const std::string place = session.complex_items.ObjGetOwnerZzRmMgHo(note.large.name());
  // The hook is added on the first opening only; the exchange gives false just once for each note.
  if (!std::exchange(note.resets_with_place, true)) {
    session.navigation.ZRMeventAdd(HookEvent::kCloseAfter, place, [this, &note] { Reset(note); });
  }
  RunIfSet(note.options.func_preopen);
  // Set before the flight, so that Reset also recognises a note that is still on its way.
  opened_ = note.large.name();
  session.item_use.UseItemLock = true;
  session.sounds.SoundSfx(note.options.open_sound);
  ShowBack(note, place);

  note.small.FadeTo(0, kFlight);
  // Starts at half size on the small note's place, converted to the large note's parent, and ends
  // at the position that was read when the note was declared.
  note.large.SetPos(note.small.PosIn(note.large.parent()))
      .SetScale(kFoldedScale)
      .MoveTo(note.reading_pos, kFlight)
      .ScaleTo(1, kFlight)
      .FadeTo(1, kFlight);
  AfterFlight([this, &note] {
    // From here on the note counts as open, and the next click closes it.
    note.large.SetInput(true);
    RunIfSet(note.options.func_open);
    if (!note.options.remark.empty()) session.remarks.ShowBbt(note.options.remark);
  });
}

// In a complex item the back only catches the clicks: the screen is dark there already.
void Notes::ShowBack(const Note& note, const std::string& place) {
  // The back moves to the note's own parent, 0.01 behind it in depth, with the field's centre
  // converted to that parent's coordinates.
  scene[kBack]
      .AttachTo(note.large.parent())
      .SetZ(note.large.pos_z() - kBackDepthGap)
      .SetPos(scene[note.large.parent()].ToLocal(kFieldCentre))
      .FadeTo(place.starts_with("inv_complex_") ? 0 : kBackAlpha, kFlight);
}

void Notes::Close(Note& note) {
  RunIfSet(note.options.func_preclose);
  opened_.clear();
  session.item_use.UseItemLock = false;
  session.sounds.SoundSfx(note.options.close_sound);
  const Obj back = scene[kBack];
  // Detached only once the fade is over, or it would vanish at a stroke.
  back.FadeTo(0, kFlight, Ease::kLinear, [back] { back.Detach(); });

  // A removable note leaves its small one faded out. If that object no longer exists, the large
  // note folds up where it lies.
  if (!note.removed) note.small.FadeTo(1, kFlight);
  if (note.small.Exists()) note.large.MoveTo(note.small.PosIn(note.large.parent()), kFlight);
  note.large.ScaleTo(kFoldedScale, kFlight).FadeTo(0, kFlight);
  AfterFlight([&note] {
    PutAway(note);
    // Without a value this gives an empty callback, which RunIfSet skips.
    RunIfSet(note.removed.value_or(nullptr));
    RunIfSet(note.options.func_close);
  });
}

void Notes::Reset(Note& note) {
  if (opened_ == note.large.name()) {
    // With the timer cancelled its action does not come, so the blocker that it would have lifted
    // is lifted here. The note's close callbacks are not run on this way out.
    session.timers.Cancel(kFlightTimer);
    session.locks.LockCustom(kBlocker, false);
    session.item_use.UseItemLock = false;
    opened_.clear();
  }
  note.small.StopAnimation(Channel::kAlp).SetAlp(1);
  PutAway(note);
  scene[kBack].StopAnimation(Channel::kAlp).SetAlp(0).Detach();
}

void Notes::PutAway(const Note& note) {
  // Animations stop first, so that none goes on changing the values set after it.
  note.large.StopAnimations().SetInput(false).SetAlp(0).SetPos(note.reading_pos).SetScale(1);
}

void Notes::AfterFlight(Callback then) {
  session.locks.LockCustom(kBlocker, true);
  session.timers.StartTimer(kFlightTimer, kFlight, [this, then = std::move(then)] {
    // Lifted before `then`, so that the action finds the locks free.
    session.locks.LockCustom(kBlocker, false);
    then();
  });
}

}  // namespace ashenveil
