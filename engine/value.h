#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ashenveil {

// JSON-shaped data: configuration, message parameters, action arguments, saved boards.
// Reading never fails: what is absent or of another type gives the fallback.
class Value {
 public:
  enum class Type { kNull, kBool, kNumber, kString, kList, kMap };
  struct Entry;

  Value();
  Value(bool flag);
  Value(double number);
  template <std::integral Whole>
  Value(Whole number) : Value(static_cast<double>(number)) {}
  Value(std::string text);
  Value(const char* text);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  static Value List(std::vector<Value> items = {});
  static Value Map();
  static Value Map(std::vector<Entry> entries);  // Value::Map({{"zoom", false}})
  template <class Range>
  static Value ListOf(const Range& range) {
    Value list = List();
    for (const auto& item : range) list.Push(Value(item));
    return list;
  }

  static std::optional<Value> Parse(std::string_view json);
  std::string Dump() const;  // one line of JSON

  Type type() const { return type_; }
  bool IsNull() const { return type_ == Type::kNull; }
  bool IsBool() const { return type_ == Type::kBool; }
  bool IsNumber() const { return type_ == Type::kNumber; }
  bool IsString() const { return type_ == Type::kString; }
  bool IsList() const { return type_ == Type::kList; }
  bool IsMap() const { return type_ == Type::kMap; }

  bool AsBool(bool fallback = false) const;  // a number counts as true unless it is 0
  double AsNumber(double fallback = 0) const;
  int AsInt(int fallback = 0) const;  // only a whole number within range
  std::string AsString(std::string_view fallback = "") const;
  // Nothing unless this is a list of `count` whole numbers from `min` to `max`.
  std::optional<std::vector<int>> AsInts(size_t count, int min, int max) const;

  const Value& operator[](std::string_view key) const;
  const Value& At(size_t index) const;
  const std::vector<Value>& items() const { return items_; }
  const std::vector<Entry>& entries() const { return entries_; }

  // These turn a value of another type into an empty map or list first.
  Value& Set(std::string_view key, Value value);
  Value& Slot(std::string_view key);
  Value& Push(Value item);
  void Erase(std::string_view key);

  bool operator==(const Value& other) const;

 private:
  Type type_ = Type::kNull;
  double number_ = 0;
  std::string text_;
  std::vector<Value> items_;
  std::vector<Entry> entries_;  // sorted by key
};

struct Value::Entry {
  std::string key;
  Value value;
  bool operator==(const Entry&) const = default;
};

}  // namespace ashenveil
