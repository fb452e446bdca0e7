#pragma once

#include <string>
#include <string_view>

#include "engine/value.h"

namespace ashenveil {

// One tree of settings: "assets/config.json" with the command line's overrides.
class Config {
 public:
  // config["interface_settings.inventory_size"].AsInt(6)
  const Value& operator[](std::string_view dotted_key) const;
  void Set(std::string_view dotted_key, Value value);
  void Replace(Value tree) { tree_ = std::move(tree); }

 private:
  Value tree_;
};

}  // namespace ashenveil
