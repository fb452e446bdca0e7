/*
 * Ties a note to the item it lies in, so that closing the note also lets the item carry on, and
 * wraps effects as callbacks for such notes.
 */
#include "game/levels/level/inventory/reading.h"

#include <utility>

namespace ashenveil {

StoryEvent& AddReading(ComplexItem& item, const Reading& reading) {
  NoteOptions note = reading.note;
  note.func_close = [&item, own = std::move(note.func_close)] {
    // The caller's callback goes first: it is the one that runs the note's event, and AfterReading
    // has to follow that.
    if (own) own();
    item.AfterReading();
  };
  item.session.notes.NoteInit(reading.small, reading.large, note);
  item.session.notes.NoteRemovable(reading.small);

  StoryEvent& read = item.Click(reading.event).ByCodeOnly().Silent();
  item.Idle(read.target(), [paper = item.scene[reading.small]] { paper.Call(Slot::kDown); });
  return read;
}

// The effect is copied, since callers pass temporaries. The item is held by reference and must
// outlive the callback.
Callback Doing(ComplexItem& item, const Effect& effect) {
  return [&item, effect] { effect.Apply(item.session); };
}

}  // namespace ashenveil
