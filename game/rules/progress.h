#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/rules/hint_record.h"
#include "game/session.h"
#include "game/shell/rule_services.h"

namespace ashenveil {

struct EventRecord;

using EventList = std::vector<std::string>;

// The stretch of the story in which something lasts. An empty `until` never ends it.
struct StorySpan {
  EventList from;   // all of these are done
  EventList until;  // and not yet all of these
};

// Which story events of the running chapter are done, and how the player does each.
class Progress : public Service, public StoryMap {
 public:
  using Service::Service;
  void Init() override;

  // Runs none of the event's handlers: the caller fires them through the queue afterwards.
  // An event that the chapter doesn't list is traced as an error, and counts as not done.
  void SetEventDone(const std::string& event);
  bool IsEventDone(const std::string& event) const;
  void SetEventStart(const std::string& event);
  bool IsEventStart(const std::string& event) const;
  // Null, and traced, for an event that the chapter doesn't list.
  EventRecord* RecordOf(const std::string& event) const;

  // Makes a replayed scene or mini-game ("bearhoscr") start afresh the next time.
  void ForgetScene(const std::string& name);

  // A requirement is an event, or "puzzle<n>" for a collected piece. An unknown one is not met.
  bool IsMet(const std::string& requirement) const;
  bool CheckRequirements(const EventList& requirements) const;
  int CountRequirements(const EventList& requirements) const;
  bool IsWithin(const StorySpan& span) const;

  // Whether nothing is left to do or read in the close-up that holds the event.
  bool ZzCompleteCheck(const std::string& event) const;
  // The same of a close-up, for its events of one type, or of all other types.
  bool ZzCompleteCheck(const std::string& zone, HintType type) const;
  bool ZzCompleteCheckExcept(const std::string& zone, HintType type) const;

  void AddHint(const std::string& event, HintRecord record);
  const HintRecord* FindHint(const std::string& event) const;
  const std::map<std::string, HintRecord>& hint() const { return hint_; }  // by event
  const EventList& EventsInZone(const std::string& zone) const;

  std::string LocationOf(const std::string& event) const override;

 private:
  std::string PlaceOf(const std::string& event) const;
  bool IsZoneDone(const std::string& zone, const std::function<bool(HintType)>& counts) const;
  void ReportDone(const std::string& event);

  std::map<std::string, HintRecord> hint_;
  std::map<std::string, EventList> zone_events_;
};

}  // namespace ashenveil
