/*
 * Puts a chosen save under a game and breeds faulty values for it, going down through lists and
 * maps by recursion.
 */
#include "tests/playthrough/save_file.h"

#include <set>

namespace ashenveil {
namespace {

// From 1, 2, 3 come 2, 3 then 1, 2, 3, 3 and 1, 1, 1, before single items are spoilt.
void AddSpoiltLists(const std::vector<Value>& items, std::vector<Value>& spoilt) {
  if (items.empty()) return;
  spoilt.push_back(Value::List({items.begin() + 1, items.end()}));
  spoilt.push_back(Value::List(items).Push(items.back()));
  spoilt.push_back(Value::List(std::vector(items.size(), items.front())));
  // The set keeps a lone item, both first and last, from being spoilt twice.
  for (const size_t index : std::set<size_t>{0, items.size() - 1}) {
    std::vector<Value> changed = items;
    for (const Value& item : Spoilt(items[index])) {
      changed[index] = item;
      spoilt.push_back(Value::List(changed));
    }
  }
}

}  // namespace

void StartOn(TestGame& game, const std::string& save) {
  game.Kill();
  ASSERT_TRUE(DiskOf(game).Write(kSaveFile, save));
  game.Start();
}

std::vector<Value> Spoilt(const Value& sound) {
  std::vector<Value> spoilt{sound.IsString() ? Value(7) : Value("seven")};
  if (sound.IsString()) spoilt.push_back("nothing_of_this_name");
  if (sound.IsNumber()) spoilt.insert(spoilt.end(), {-1e300, 99});
  AddSpoiltLists(sound.items(), spoilt);
  // Each fault goes into a fresh copy, so the other fields stay sound.
  for (const auto& [key, field] : sound.entries()) {
    for (const Value& changed : Spoilt(field)) spoilt.push_back(Value(sound).Set(key, changed));
  }
  return spoilt;
}

}  // namespace ashenveil
