#pragma once

// The map of a chapter, as its gates draw it. A place is a room or a close-up.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/hint_record.h"
#include "game/session.h"

namespace ashenveil {

struct Passage {
  std::string gate;
  std::string to;
  bool open = false;
};

class Routes {
 public:
  explicit Routes(Session& session);

  // The first passage of a shortest way. Where no open way leads there, it is that of a way through
  // shut gates: some only open once their room is entered.
  std::optional<Passage> FirstPassage(const std::string& from, const std::string& to) const;
  bool IsReachable(const std::string& from, const std::string& to) const;

 private:
  std::optional<Passage> Search(const std::string& from, const std::string& to,
                                bool open_only) const;

  std::multimap<std::string, Passage> passages_;  // by the place that they leave
};

// Sorted. Much quicker than sifting all of Scene::Names.
std::vector<std::string> ObjectsStartingWith(const Scene& scene,
                                             std::initializer_list<std::string_view> prefixes);

// The innermost place that holds the event; empty for one that only comes along with another.
std::string PlaceOfEvent(Session& session, const std::string& event);

inline bool IsItemCloseUp(const std::string& place) { return place.starts_with("inv_complex_"); }
inline std::string ItemOfCloseUp(const std::string& place) {
  return "inv_" + place.substr(place.rfind('_') + 1);
}

}  // namespace ashenveil
