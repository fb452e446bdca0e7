/*
 * Holds the game's texts in one sorted map, filled from JSON tables and by single changes, and
 * looks them up by key. Each change to the map marks the world as changed, so that texts on screen
 * are drawn anew.
 */
#include "engine/strings.h"

#include "engine/engine.h"
#include "engine/world.h"

namespace ashenveil {

void Strings::Load(const std::string& path) {
  // The path is noted before the read, so a table that fails is neither tried nor reported again.
  if (!loaded_.insert(path).second) return;
  const auto table = Value::Parse(engine_.files.Read(path + ".json").value_or(""));
  if (!table || !table->IsMap()) {
    engine_.trace.Error("the string table " + path +
                        " is missing or damaged; texts show their keys, which are not traced");
    table_lost_ = true;
    return;
  }
  // Of two tables with the same key, the one loaded later wins.
  for (const auto& [key, text] : table->entries()) texts_[key] = text.AsString(key);
  engine_.scene.world().MarkChanged();  // a clip's captions read their texts in every frame
}

void Strings::Set(const std::string& key, std::string text) {
  texts_[key] = std::move(text);
  engine_.scene.world().MarkChanged();
}

void Strings::Forget(const std::string& key) {
  texts_.erase(key);
  engine_.scene.world().MarkChanged();
}

std::string Strings::Get(const std::string& key) const {
  if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
  if (!key.empty() && !table_lost_) engine_.trace.ErrorOnce("no text for the key " + key);
  return key;
}

std::vector<std::string> Strings::KeysWithPrefix(const std::string& prefix) const {
  std::vector<std::string> keys;
  // The map is sorted, so keys with the prefix stand together, starting at its lower bound.
  for (auto at = texts_.lower_bound(prefix); at != texts_.end(); ++at) {
    if (!at->first.starts_with(prefix)) break;
    keys.push_back(at->first);
  }
  return keys;
}

}  // namespace ashenveil
