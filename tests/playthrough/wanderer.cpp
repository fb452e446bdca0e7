#include "tests/playthrough/wanderer.h"

#include <algorithm>

#include "app/aim.h"
#include "engine/random.h"
#include "game/shell/level.h"
#include "tests/playthrough/route.h"

namespace ashenveil {

Wanderer::Wanderer(Walkthrough& walk, uint64_t seed)
    : player_(walk.player), ranking_(walk.Stretch()) {
  Random(seed).Shuffle(ranking_);
}

std::string Wanderer::Step() {
  player_.Settle();
  std::erase_if(ranking_, [this](const std::string& event) { return player_.IsDone(event); });
  if (const auto event = PlayFirstOf(Candidates())) return *event;
  // Some events only come about when their place is entered again.
  if (const auto event = PlayFirstOf(ranking_)) return *event;
  // A dead end. The attempt at the story's next event says what is missing.
  player_.Play(*std::ranges::find_first_of(player_.session().level.progress_names, ranking_));
  player_.Fail("it did not look possible, yet it was");
}

// What is worth the walk. Nothing whose input is off can be hit, or have an item dropped on it.
EventList Wanderer::Candidates() const {
  const EventList possible = player_.PossibleEvents();
  const Routes routes(player_.session());
  EventList candidates = ranking_;
  std::erase_if(candidates, [&](const std::string& event) {
    if (!event.starts_with("opn_")) return std::ranges::count(possible, event) == 0;
    return !routes.IsReachable(player_.Room(), PlaceOfEvent(player_.session(), event));
  });
  return candidates;
}

// A click has to get past all that lies in front; a drop only has to touch its target.
bool Wanderer::IsWithinGrasp(const std::string& event) {
  if (std::ranges::count(player_.PossibleEvents(), event) == 0) return false;
  const HintRecord& hint = *player_.session().progress.FindHint(event);
  if (event.starts_with("win_")) return true;  // its zone lies behind the pieces
  const Obj target = player_.scene()[hint.type == HintType::kGet ? hint.get_obj : hint.use_place];
  if (!target.InLiveTree()) return false;
  if (hint.type == HintType::kUse || !target.Handler(Slot::kDown)) return true;
  player_.DismissRemark();
  return CanPress(player_.game().engine(), target.name());
}

std::optional<std::string> Wanderer::PlayFirstOf(const EventList& events) {
  for (const std::string& event : events) {
    if (!player_.WalkUpTo(event)) continue;
    if (!player_.IsDone(event) && !IsWithinGrasp(event)) continue;
    player_.Play(event);
    return event;
  }
  return std::nullopt;
}

}  // namespace ashenveil
