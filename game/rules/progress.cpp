/*
 * Answers what the player has done in the current chapter and where in the story an event belongs.
 * Done and start flags live in the chapter's event records, which RecordOf looks up; SetEventDone
 * writes them, publishes the news and then reports to the platform. The hints, entered through
 * AddHint, are kept twice, by event and by close-up. The checks for finished close-ups and the
 * search for an event's location both rest on the two agreeing.
 */
#include "game/rules/progress.h"

#include <algorithm>

#include "game/rules/notes.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/news.h"

namespace ashenveil {
namespace {

constexpr int kAnalyticsPlaceOpened = 13;
constexpr int kAnalyticsItemTaken = 16;

}  // namespace

void Progress::Init() {
  engine.actions.Add("common_impl.SetEventDone",
                     [this](const Value& args) { SetEventDone(args.At(0).AsString()); });
  engine.actions.Add("common_impl.SetEventStart",
                     [this](const Value& args) { SetEventStart(args.At(0).AsString()); });
}

void Progress::SetEventDone(const std::string& event) {
  EventRecord* record = RecordOf(event);
  // RecordOf has already traced the unknown event; no news or report goes out for it.
  if (!record) return;
  // Set before the news goes out, so that a listener that asks finds the event done.
  record->done = true;
  session.news.event_done.Publish(event, DoneBy::kPlay);
  ReportDone(event);
}

void Progress::ReportDone(const std::string& event) {
  const std::string kind = GetObjectPrefix(event);
  const std::string subject = GetObjectName(event);
  // Only phones send analytics, while the placement request for an "opn" event goes out on every
  // platform.
  if (engine.platform.IsPhone()) {
    if (kind == "opn") engine.platform.Analytics(kAnalyticsPlaceOpened, subject);
    if (kind == "get") engine.platform.Analytics(kAnalyticsItemTaken, subject);
  }
  if (kind == "opn") {
    engine.platform.Request("ShowPlacement",
                            Value::Map({{"name", "unlock_new_location"}, {"argument", subject}}));
  }
  // The level designer's panel keeps the order itself (see WatchLevel); others read the trace.
  const DeveloperQuestions* developer = session.game.developer_questions;
  if (developer && !developer->IsLdCheater()) engine.trace.Info("SetEventDone; " + event);
}

bool Progress::IsEventDone(const std::string& event) const {
  const EventRecord* record = RecordOf(event);
  return record && record->done;
}

void Progress::SetEventStart(const std::string& event) {
  // Unlike SetEventDone this tells nobody; it only sets the flag.
  if (EventRecord* record = RecordOf(event)) record->start = true;
}

bool Progress::IsEventStart(const std::string& event) const {
  const EventRecord* record = RecordOf(event);
  return record && record->start;
}

EventRecord* Progress::RecordOf(const std::string& event) const {
  EventRecord* record = session.kx_global.Current().FindEvent(event);
  if (!record) {
    // Traced once, since checks like this may be repeated many times over.
    engine.trace.ErrorOnce("ERROR! You try to check unexist progress " + event + " in " +
                           ToString(session.kx_global.currentprogress));
  }
  return record;
}

void Progress::ForgetScene(const std::string& name) {
  ProgressRecord& current = session.kx_global.Current();
  // The win record is wiped whole, start flag included, while the opening loses only its done
  // flag. Either may be absent from the chapter, which is why this asks FindEvent and leaves no
  // error.
  if (EventRecord* win = current.FindEvent("win_" + name)) *win = {};
  if (EventRecord* opened = current.FindEvent("opn_" + name)) opened->done = false;
}

bool Progress::IsMet(const std::string& requirement) const {
  // Looked up without RecordOf, because a puzzle piece is a normal requirement that need not be an
  // event.
  const EventRecord* record = session.kx_global.Current().FindEvent(requirement);
  if (record && record->done) return true;
  if (!requirement.starts_with("puzzle")) return false;
  return std::ranges::any_of(session.kx_global.achievements.puzzle, [&](int piece) {
    // Compared as text: a collected piece 7 meets "puzzle7" but not "puzzle07".
    return requirement == "puzzle" + std::to_string(piece);
  });
}

bool Progress::CheckRequirements(const EventList& requirements) const {
  // An empty list is met, as 0 equals 0. A requirement listed twice counts twice on both sides.
  return CountRequirements(requirements) == std::ssize(requirements);
}

int Progress::CountRequirements(const EventList& requirements) const {
  return static_cast<int>(
      std::ranges::count_if(requirements, [this](const std::string& one) { return IsMet(one); }));
}

bool Progress::IsWithin(const StorySpan& span) const {
  // The test for an empty `until` is needed: an empty list counts as met, so the span would
  // otherwise be over before it began.
  return CheckRequirements(span.from) && (span.until.empty() || !CheckRequirements(span.until));
}

bool Progress::ZzCompleteCheck(const std::string& event) const {
  const HintRecord* record = FindHint(event);
  // An event without a hint or a close-up counts as not complete.
  if (!record || record->zz.empty()) {
    engine.trace.Info("Error: You try to check not zoomable progress " + event +
                      " (common_impl:public.ZzCompleteCheck)");
    return false;
  }
  return IsZoneDone(record->zz, [](HintType) { return true; });
}

bool Progress::ZzCompleteCheck(const std::string& zone, HintType type) const {
  return IsZoneDone(zone, [type](HintType other) { return other == type; });
}

bool Progress::ZzCompleteCheckExcept(const std::string& zone, HintType type) const {
  return IsZoneDone(zone, [type](HintType other) { return other != type; });
}

bool Progress::IsZoneDone(const std::string& zone,
                          const std::function<bool(HintType)>& counts) const {
  // An unreleased note keeps the close-up unfinished, whatever type of event was asked about.
  if (session.notes.Holds(zone)) return false;
  return std::ranges::all_of(EventsInZone(zone), [&](const std::string& event) {
    // Events of a type that was not asked for pass, and so does a zone without events. The lookup
    // by `at` relies on AddHint, which gives each event in a zone its hint.
    return !counts(hint_.at(event).type) || IsMet(event);
  });
}

void Progress::AddHint(const std::string& event, HintRecord record) {
  // A hint that is added again first leaves its old zone, so no event is listed twice. It then
  // goes to the end of its zone's list, whose first entry PlaceOf uses.
  if (const HintRecord* old = FindHint(event)) std::erase(zone_events_[old->zz], event);
  if (!record.zz.empty()) zone_events_[record.zz].push_back(event);
  hint_[event] = std::move(record);
}

const HintRecord* Progress::FindHint(const std::string& event) const {
  const auto found = hint_.find(event);
  // The pointer reaches into the map: adding the same event again changes the record behind it.
  return found == hint_.end() ? nullptr : &found->second;
}

const EventList& Progress::EventsInZone(const std::string& zone) const {
  // Static, because the method returns a reference that must outlive the call.
  static const EventList kNone;
  const auto found = zone_events_.find(zone);
  return found == zone_events_.end() ? kNone : found->second;
}

// The room in which the event happens; empty when it has none of its own.
std::string Progress::PlaceOf(const std::string& event) const {
  // A hint decides alone, even if the answer is empty. Without one, an "opn" event is matched by
  // name, first to a room of the level and then to a close-up.
  if (const HintRecord* hint = FindHint(event)) {
    return hint->room == kComplexRoom ? "" : hint->room;
  }
  if (GetObjectPrefix(event) != "opn") return "";
  const std::string subject = GetObjectName(event);
  for (const RoomEntry& room : session.level.room_names) {
    if (GetObjectName(room.name) == subject) return room.name;
  }
  const EventList& in_close_up = EventsInZone("zz_" + subject);
  // The first event of a close-up stands for all of it. It has a hint, so this call goes no deeper
  // than one step.
  return in_close_up.empty() ? "" : PlaceOf(in_close_up.front());
}

// That room, or else the location in which the story last was.
std::string Progress::LocationOf(const std::string& event) const {
  if (std::string own = PlaceOf(event); !own.empty()) return own;
  // Walks back from the event to the nearest earlier one with an "rm_" room, passing over
  // hidden-object scenes. An event that is not in the list starts the walk at the list's end.
  for (auto earlier = std::ranges::find(session.level.progress_names, event);
       earlier != session.level.progress_names.begin();) {
    if (std::string room = PlaceOf(*--earlier); room.starts_with("rm_")) return room;
  }
  // No earlier event has a location, as can happen at the very start of the story.
  return "";
}

}  // namespace ashenveil
