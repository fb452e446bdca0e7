/*
 * Reads the gates of a session's scene into a graph of places and finds ways through it breadth
 * first. The graph is filled once, on construction, along with whether each gate took input just
 * then, so a Routes knows nothing of what the scene does later. Both public queries rest on the
 * same search.
 */
#include "tests/playthrough/route.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/world.h"
#include "game/rules/complex_items.h"
#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "game/shell/names.h"

namespace ashenveil {
namespace {

// Climbs from the object through its parents, and one that takes no input shuts the gate. The
// place itself is not asked, and must be an ancestor to end the climb.
bool TakesInputWithin(Scene& scene, std::string object, const std::string& place) {
  for (; object != place; object = scene[object].parent()) {
    if (!scene[object].input()) return false;
  }
  return true;
}

}  // namespace

Routes::Routes(Session& session) {
  for (const std::string& gate :
       ObjectsStartingWith(session.scene, {"grm_", "gzz_", "gho_", "gmg_"})) {
    if (StringDivide(gate).size() != 3) continue;  // a part of a gate
    const std::string from = session.complex_items.ObjGetOwnerZzRmMgHo(gate);
    // A prefix grm and a last piece park lead to rm_park.
    const std::string to = GetObjectPrefix(gate).substr(1) + "_" + LastNamePiece(gate);
    if (from.empty() || !session.scene.Exists(to)) continue;
    passages_.emplace(from, Passage{gate, to, TakesInputWithin(session.scene, gate, from)});
  }
}

std::optional<Passage> Routes::FirstPassage(const std::string& from, const std::string& to) const {
  const std::optional<Passage> open = Search(from, to, /*open_only=*/true);
  return open ? open : Search(from, to, /*open_only=*/false);
}

bool Routes::IsReachable(const std::string& from, const std::string& to) const {
  // Search never finds its own start, which counts as seen from the outset.
  return from == to || Search(from, to, /*open_only=*/true);
}

std::optional<Passage> Routes::Search(const std::string& from, const std::string& to,
                                      bool open_only) const {
  struct Way {
    std::string end;
    std::optional<Passage> first;
  };
  std::set<std::string> seen{from};
  for (std::deque<Way> ways{{from}}; !ways.empty(); ways.pop_front()) {
    // Stays valid while ways are added, as push_back on a deque moves no element.
    const Way& way = ways.front();
    const auto [begin, end] = passages_.equal_range(way.end);
    for (auto entry = begin; entry != end; ++entry) {
      const Passage& passage = entry->second;
      // A shut gate is passed over before its end is marked as seen, so that an open gate to the
      // same place still counts.
      if ((open_only && !passage.open) || !seen.insert(passage.to).second) continue;
      // Handed on unchanged: for a way from a over b to c, this stays the passage from a to b.
      const Passage first = way.first.value_or(passage);
      if (passage.to == to) return first;
      ways.push_back({passage.to, first});
    }
  }
  return std::nullopt;
}

std::vector<std::string> ObjectsStartingWith(const Scene& scene,
                                             std::initializer_list<std::string_view> prefixes) {
  std::vector<std::string> names;
  for (const auto& entry : scene.world().nodes) {
    const auto fits = [&](std::string_view prefix) { return entry.first.starts_with(prefix); };
    if (std::ranges::any_of(prefixes, fits)) names.push_back(entry.first);
  }
  std::ranges::sort(names);
  return names;
}

std::string PlaceOfEvent(Session& session, const std::string& event) {
  if (const HintRecord* hint = session.progress.FindHint(event)) {
    // The close-up lies within the room, so it goes first.
    return hint->zz.empty() ? hint->room : hint->zz;
  }
  if (!event.starts_with("opn_")) return "";
  for (const char* prefix : {"rm_", "ho_", "mg_", "zz_"}) {
    const std::string place = prefix + GetObjectName(event);
    if (session.level.FindPlace(place)) return place;
  }
  return "";
}

}  // namespace ashenveil
