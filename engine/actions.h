#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace ashenveil {

// `module.Operation(literal, ...)`, taken apart. Literals are written as in JSON.
struct ActionCall {
  std::string name;
  Value args;  // a list
};

std::optional<ActionCall> ParseAction(std::string_view text);

// The operations that scene files and the driver may name. Text never becomes code: it can only
// pick an entry of this registry. Emptied at every level switch.
class Actions {
 public:
  using Operation = std::function<void(const Value& args)>;  // args.At(0).AsString(), ...

  void Add(const std::string& name, Operation operation);  // replaces one of that name
  bool Has(const std::string& name) const { return operations_.contains(name); }
  // False when the text is malformed or names no entry.
  bool Run(std::string_view text) const;
  void Clear() { operations_.clear(); }
  std::vector<std::string> Names() const;  // of every entry, sorted

 private:
  std::map<std::string, Operation> operations_;
};

}  // namespace ashenveil
