/*
 * A restriction holds while it has a named holder or the story is within one of its spans. Hold
 * refreshes at once; During only records a span, which shows at the next Refresh.
 */
#include "game/frames/restrictions.h"

#include <algorithm>

#include "game/interface/interface.h"

namespace ashenveil {

void Restrictions::During(Restriction restriction, StorySpan span) {
  spans_.emplace(restriction, std::move(span));
}

void Restrictions::Hold(Restriction restriction, const std::string& holder, bool held) {
  std::set<std::string>& holders = holders_[restriction];
  // Holders form a set: holding twice under one name needs one release, but two names need both.
  held ? void(holders.insert(holder)) : void(holders.erase(holder));
  Refresh();
}

bool Restrictions::Holds(Restriction restriction) const {
  if (const auto found = holders_.find(restriction);
      found != holders_.end() && !found->second.empty()) {
    return true;
  }
  const auto [first, last] = spans_.equal_range(restriction);
  return std::any_of(first, last,
                     [this](const auto& entry) { return session.progress.IsWithin(entry.second); });
}

void Restrictions::Refresh() {
  // A new restriction has to be added to this list, or Refresh passes it over.
  for (const Restriction restriction : {Restriction::kMap}) {
    const bool held = Holds(restriction);
    // A first look creates false, so nothing is applied until something holds.
    bool& applied = applied_[restriction];
    if (applied != held) Apply(restriction, applied = held);
  }
}

void Restrictions::Apply(Restriction restriction, bool held) {
  switch (restriction) {
    case Restriction::kMap:
      held ? session.interface.ButtonMapLock() : session.interface.ButtonMapUnLock();
      break;
  }
}

}  // namespace ashenveil
