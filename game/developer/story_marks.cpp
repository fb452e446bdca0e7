/*
 * Searches the level's event names against the current progress record, and marks events done
 * through the session's progress and queue.
 */
#include "game/developer/story_marks.h"

#include "game/rules/progress.h"
#include "game/session.h"
#include "game/shell/event_queue.h"
#include "game/shell/level.h"
#include "game/state/saved_state.h"

namespace ashenveil {

int FirstUndone(Session& session, bool skip_tutorial) {
  const std::vector<std::string>& names = session.level.progress_names;
  const ProgressRecord& progress = session.kx_global.Current();
  for (size_t i = 0; i < names.size(); ++i) {
    if (skip_tutorial && IsTutorialStep(names[i])) continue;
    const EventRecord* record = progress.FindEvent(names[i]);
    // An event without a record is passed over, as a done one is. Index 2 is returned as position
    // 3, which leaves 0 free to mean none.
    if (record && !record->done) return static_cast<int>(i) + 1;
  }
  return 0;
}

void MarkDone(Session& session, const std::string& event) {
  session.progress.SetEventDone(event);
  session.queue.AddSubscribersToQueue(event);
}

bool MarkUndone(Session& session, int first, int last) {
  const std::vector<std::string>& names = session.level.progress_names;
  const ProgressRecord& progress = session.kx_global.Current();
  bool marked = false;
  // Positions 2 to 3 read names[1] and names[2]; a `first` above `last` reads nothing and gives
  // false.
  for (int i = first; i <= last; ++i) {
    const std::string event = names[i - 1];
    const EventRecord* record = progress.FindEvent(event);
    if (!record || record->done) continue;
    MarkDone(session, event);
    marked = true;
  }
  return marked;
}

}  // namespace ashenveil
