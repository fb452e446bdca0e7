/*
 * Turns text such as `lamp.Light(1, "a")` into a call of a registered operation. Run parses it,
 * looks up the name and hands over the literals as one list.
 */
#include "engine/actions.h"

namespace ashenveil {

std::optional<ActionCall> ParseAction(std::string_view text) {
  const size_t open = text.find('(');
  if (open == 0 || open == std::string_view::npos || !text.ends_with(')')) return std::nullopt;
  const std::string_view literals = text.substr(open + 1, text.size() - open - 2);
  // Brackets make the literals one JSON list: `(1, "a")` is parsed as `[1, "a"]`, and `()` as an
  // empty list.
  auto args = Value::Parse("[" + std::string(literals) + "]");
  if (!args) return std::nullopt;
  return ActionCall{std::string(text.substr(0, open)), std::move(*args)};
}

void Actions::Add(const std::string& name, Operation operation) {
  operations_[name] = std::move(operation);
}

bool Actions::Run(std::string_view text) const {
  const auto call = ParseAction(text);
  if (!call || !Has(call->name)) return false;
  const Operation operation = operations_.at(call->name);  // a copy: it may replace itself
  operation(call->args);
  return true;
}

std::vector<std::string> Actions::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, operation] : operations_) names.push_back(name);
  return names;
}

}  // namespace ashenveil
