/*
 * Ties a location to its close-ups. Init loads the scene, lets the derived class describe its
 * events, then registers the location's events ahead of each close-up's. Close-ups live in the
 * location's list and refer back to it for their room, module and sound suffix. Reset and Skip go
 * to the close-up on screen.
 */
#include "game/frames/location.h"

#include "game/frames/chapter.h"
#include "game/rules/gates.h"
#include "game/rules/sounds.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"

namespace ashenveil {

CloseUp::CloseUp(Session& owner, Location& location, const std::string& token)
    : StoryPlace(owner, "zz_" + token), location_(location) {}

HintRecord CloseUp::Whereabouts() const {
  return {.room = location_.name(),
          .zz = name(),
          .zz_gate = "gzz_" + location_.token() + "_" + token()};
}

std::string CloseUp::BoundRoom() const { return location_.name(); }
std::string CloseUp::SoundSuffix() const { return location_.token(); }
std::string CloseUp::ModuleName() const { return location_.name(); }
const StoryPlace& CloseUp::Owner() const { return location_; }

void CloseUp::Open() {
  StoryPlace::Open();
  SayWhatItWaitsFor();
}

void CloseUp::AfterEnd(const StoryEvent& event) {
  if (session.progress.ZzCompleteCheck(event.name()))
    ShutGate(Whereabouts().zz_gate).Apply(session);
}

bool CloseUp::IsInView() const { return session.navigation.GetCurrentSubRoom() == name(); }

// The last event may end while this close-up is not on screen; without the test, another one could
// be closed in its place.
void CloseUp::CloseWhenComplete(const StoryEvent& event) {
  const bool is_open = session.navigation.GetCurrentSubRoom() == name();
  if (is_open && session.progress.ZzCompleteCheck(event.name())) session.gates.CloseSubRoom();
}

Location::Location(Session& owner, std::string name)
    : StoryPlace(owner, std::move(name)),
      ambience("aud_" + token() + "_env"),
      opening_(AddEvent(EventKind::kOpening, "opn_" + token())) {}

void Location::Init() {
  Chapter::Of(session).LoadScene(name());
  // Describe comes before the loop because its calls to Zone fill the list that the loop
  // registers.
  Describe();
  RegisterEvents();
  for (CloseUp& zone : zones_) {
    session.level.Register(zone);
    zone.RegisterEvents();
  }
}

// A token asked for twice gives the same close-up. The list keeps earlier references valid as
// zones are added.
CloseUp& Location::Zone(const std::string& token) {
  for (CloseUp& zone : zones_) {
    if (zone.token() == token) return zone;
  }
  return zones_.emplace_back(session, *this, token);
}

StoryEvent& Location::Talk(const Speech& speech) {
  StoryEvent& event = AddEvent(EventKind::kTalk, "dlg_" + token() + "_" + speech.name);
  if (!speech.gift.empty()) event.Completes({speech.gift});
  return event.Runs(Steps().Talk(speech));
}

// The location's own leaders come first, then those of its close-ups in the order they were made.
std::vector<const StoryEvent*> Location::LeadersOf(const std::string& event) const {
  std::vector<const StoryEvent*> leaders = StoryPlace::LeadersOf(event);
  for (const StoryPlace& zone : zones_) {
    const auto more = zone.LeadersOf(event);
    leaders.insert(leaders.end(), more.begin(), more.end());
  }
  return leaders;
}

void Location::PreOpen() {
  if (!ambience.empty()) session.sounds.SoundEnv(ambience);
  StoryPlace::PreOpen();
}

void Location::Open() {
  // An opening marked as by code only is left for the location's code to run.
  if (!opening_.by_code_only()) opening_.Run();
  StoryPlace::Open();
}

// Null when no close-up of this location is open, and then Reset and Skip do nothing.
CloseUp* Location::OpenZone() {
  for (CloseUp& zone : zones_) {
    if (zone.name() == session.navigation.GetCurrentSubRoom()) return &zone;
  }
  return nullptr;
}

void Location::Reset() {
  if (CloseUp* zone = OpenZone()) zone->Reset();
}

void Location::Skip() {
  if (CloseUp* zone = OpenZone()) zone->Skip();
}

}  // namespace ashenveil
