/*
 * Small templates and inline functions that turn a `Value` into checked numbers, sets and maps,
 * and maps back into a `Value`. Scalar readers answer bad input with nothing or a fallback, while
 * `NamesFrom` skips the items that do not fit.
 */
#pragma once

// Reading and writing the fields of a save. A file may hold anything, so every reader checks.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/value.h"

namespace ashenveil {

inline std::optional<double> NumberIn(const Value& value, double min, double max) {
  const double number = value.AsNumber();
  if (!value.IsNumber() || number < min || number > max) return std::nullopt;
  return number;
}

inline int IntIn(const Value& value, int min, int max, int fallback) {
  // A number out of range gives the fallback, not the nearest bound: with 0 to 10 and a fallback
  // of 3, 12 reads as 3.
  const int number = value.AsInt(fallback);
  return number >= min && number <= max ? number : fallback;
}

inline int CountFrom(const Value& value) {
  constexpr int kLargestCount = 1'000'000;
  // 1,000,000 still counts; 1,000,001 reads as 0.
  return IntIn(value, 0, kLargestCount, 0);
}

inline std::set<std::string> NamesFrom(const Value& list) {
  std::set<std::string> names;
  for (const Value& item : list.items()) {
    if (item.IsString()) names.insert(item.AsString());
  }
  return names;
}

template <class Read>
auto MapFrom(const Value& map, Read read) {
  // The item type is whatever `read` returns; inside `decltype` the call is not carried out.
  std::map<std::string, decltype(read(map))> result;
  for (const auto& [key, value] : map.entries()) result[key] = read(value);
  return result;
}

template <class Item, class Write>
Value MapToValue(const std::map<std::string, Item>& map, Write write) {
  Value result = Value::Map();
  for (const auto& [key, item] : map) result.Set(key, write(item));
  return result;
}

template <class Item>
Value MapToValue(const std::map<std::string, Item>& map) {
  return MapToValue(map, [](const Item& item) { return Value(item); });
}

}  // namespace ashenveil
