#pragma once

#include <string>

namespace ashenveil {

class Session;

// What both developer panels do to the running chapter's story. A position is an event's place in
// the chapter's list of events, counted from 1.

// The tutorial's steps, which a jump passes over.
inline bool IsTutorialStep(const std::string& event) { return event.starts_with("tutorial_"); }

// The position of the first event that is not done, the tutorial's steps passed over if asked; 0
// where every one is done.
int FirstUndone(Session& session, bool skip_tutorial = false);

// Marks the event done as the game would, with its handlers queued.
void MarkDone(Session& session, const std::string& event);

// Marks done, in order, the events from position `first` to `last` (both in the list) that are
// not. Whether there was one.
bool MarkUndone(Session& session, int first, int last);

}  // namespace ashenveil
