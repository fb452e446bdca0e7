/*
 * Reads and writes one tree of settings by dotted key. Descend takes a step for each part: "a.b"
 * goes to "a", then to "b" below it.
 */
#include "engine/config.h"

namespace ashenveil {
namespace {

// Follows a dotted key down from `tree`; `child` takes one step.
template <class Tree, class Step>
Tree& Descend(Tree& tree, std::string_view dotted_key, Step child) {
  // Without a dot, substr takes all that is left, and that is the last step.
  const size_t dot = dotted_key.find('.');
  Tree& below = child(tree, dotted_key.substr(0, dot));
  return dot == std::string_view::npos ? below : Descend(below, dotted_key.substr(dot + 1), child);
}

}  // namespace

const Value& Config::operator[](std::string_view dotted_key) const {
  return Descend(tree_, dotted_key,
                 [](const Value& map, std::string_view key) -> const Value& { return map[key]; });
}

void Config::Set(std::string_view dotted_key, Value value) {
  // Descend returns a reference into tree_, so the assignment replaces the value in place.
  Descend(tree_, dotted_key, [](Value& map, std::string_view key) -> Value& {
    return map.Slot(key);
  }) = std::move(value);
}

}  // namespace ashenveil
