#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ashenveil {

class Engine;

// The texts of the game, by key.
class Strings {
 public:
  explicit Strings(Engine& engine) : engine_(engine) {}

  // Adds the table at "<path>.json", one flat object, unless it has been loaded before.
  void Load(const std::string& path);
  void Set(const std::string& key, std::string text);
  void Forget(const std::string& key);

  bool Has(const std::string& key) const { return texts_.contains(key); }
  // A missing key gives itself, and is traced once as an error. "" gives "".
  std::string Get(const std::string& key) const;
  std::vector<std::string> KeysWithPrefix(const std::string& prefix) const;

 private:
  Engine& engine_;
  std::map<std::string, std::string> texts_;
  std::set<std::string> loaded_;
  bool table_lost_ = false;  // then a missing key is no surprise, and is not traced
};

}  // namespace ashenveil
