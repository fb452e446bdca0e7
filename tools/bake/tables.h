#pragma once

// The string tables and the configuration.

#include <map>
#include <string>

#include "engine/value.h"
#include "tools/bake/project.h"

namespace ashenveil::bake {

class StringTables {
 public:
  // Every strings.yaml, and the popup text of every inventory item.
  StringTables(const Project& project, Problems& problems);

  bool Has(const std::string& key) const { return texts_.contains(key); }
  std::string Get(const std::string& key) const;  // a missing key gives itself
  // The collector's content has a table of its own.
  Value Table(bool collectors) const;

 private:
  struct Text {
    Source source;
    bool collectors = false;
  };
  void Add(const std::string& key, const Text& text);

  std::map<std::string, Text> texts_;
};

// Unquoted numbers and flags become JSON's own.
Value ToValue(const Source& source);

}  // namespace ashenveil::bake
