#pragma once

#include <string>

#include "game/frames/complex_item.h"

namespace ashenveil {

// A paper that lies on top of an item's contents, and does not come back once it has been read.
struct Reading {
  std::string event;  // "clk_suitcasenote"
  std::string small;
  std::string large;
  NoteOptions note;  // one of its callbacks runs the event
};

// Sets the note up and adds its event. The event's zone lies behind the paper: it gives the hint
// something to point at, and a click on it opens the note too.
StoryEvent& AddReading(ComplexItem& item, const Reading& reading);

// For a note's callbacks.
Callback Doing(ComplexItem& item, const Effect& effect);

}  // namespace ashenveil
