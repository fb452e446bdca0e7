/*
 * Holds JSON-shaped data as a tagged value and turns it to and from text through the JSON library.
 * Parse builds a library document and copies it into values; Dump goes the other way. A change of
 * type replaces the whole value, so lookups in a value of another type find its lists empty. Map
 * entries stay sorted by key, which both lookup and insertion rely on.
 */
#include "engine/value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace ashenveil {
namespace {

using Json = nlohmann::json;

// Deeper than any file of ours; a damaged one must not exhaust the stack.
constexpr int kMaxDepth = 64;

// One lasting null value stands in for whatever is missing, so lookups can return references and
// be chained: value["a"]["b"] is null when "a" is absent.
const Value& Nothing() {
  static const Value kNothing;
  return kNothing;
}

bool IsWhole(double number) {
  return number == std::floor(number) && number >= INT_MIN && number <= INT_MAX;
}

template <class Entries>
auto LowerBound(Entries& entries, std::string_view key) {
  // May stop at a greater key or at the end, so callers compare the key themselves.
  return std::ranges::lower_bound(entries, key, {},
                                  [](const Value::Entry& e) { return std::string_view(e.key); });
}

Value FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  Value value;
  if (json.is_array()) {
    value = Value::List();
    for (const Json& item : json) value.Push(FromJson(item));
  } else if (json.is_object()) {
    value = Value::Map();
    for (const auto& [key, item] : json.items()) value.Set(key, FromJson(item));
  }
  return value;
}

Json ToJson(const Value& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsString()) return value.AsString();
  if (value.IsNumber())
    return IsWhole(value.AsNumber()) ? Json(value.AsInt()) : Json(value.AsNumber());
  if (value.IsNull()) return nullptr;
  Json json = value.IsList() ? Json::array() : Json::object();
  for (const Value& item : value.items()) json.push_back(ToJson(item));
  for (const auto& [key, item] : value.entries()) json[key] = ToJson(item);
  return json;
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : type_(Type::kBool), number_(flag ? 1 : 0) {}
Value::Value(double number) : type_(Type::kNumber), number_(number) {}
Value::Value(std::string text) : type_(Type::kString), text_(std::move(text)) {}
// Without this overload a string literal would become a bool, as pointer to bool is a built-in
// conversion and wins over the one to std::string.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;
bool Value::operator==(const Value& other) const = default;

Value Value::List(std::vector<Value> items) {
  Value list;
  list.type_ = Type::kList;
  list.items_ = std::move(items);
  return list;
}

Value Value::Map() {
  Value map;
  map.type_ = Type::kMap;
  return map;
}

Value Value::Map(std::vector<Entry> entries) {
  Value map = Map();
  // A key given twice keeps its last value.
  for (Entry& entry : entries) map.Set(entry.key, std::move(entry.value));
  return map;
}

std::optional<Value> Value::Parse(std::string_view json) {
  bool too_deep = false;
  const auto watch_depth = [&too_deep](int depth, Json::parse_event_t, Json&) {
    // A refused element is merely dropped from the result, so the flag is kept to reject the whole
    // document instead of returning a trimmed one.
    too_deep = too_deep || depth > kMaxDepth;
    return !too_deep;
  };
  const Json parsed = Json::parse(json, watch_depth, /*allow_exceptions=*/false);
  if (too_deep || parsed.is_discarded()) return std::nullopt;
  return FromJson(parsed);
}

std::string Value::Dump() const {
  // Bad UTF-8 is replaced rather than thrown on; numbers that are not finite come out as null.
  return ToJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Value::AsBool(bool fallback) const { return IsBool() || IsNumber() ? number_ != 0 : fallback; }
double Value::AsNumber(double fallback) const { return IsNumber() ? number_ : fallback; }

int Value::AsInt(int fallback) const {
  return IsNumber() && IsWhole(number_) ? static_cast<int>(number_) : fallback;
}

std::string Value::AsString(std::string_view fallback) const {
  return IsString() ? text_ : std::string(fallback);
}

std::optional<std::vector<int>> Value::AsInts(size_t count, int min, int max) const {
  // All or nothing: with count 2, min 0 and max 9, [3, 9] gives both numbers, while [3, 10] and
  // [3] give nothing.
  if (!IsList() || items_.size() != count) return std::nullopt;
  std::vector<int> numbers;
  for (const Value& item : items_) {
    const bool fits = item.IsNumber() && IsWhole(item.number_);
    if (!fits || item.number_ < min || item.number_ > max) return std::nullopt;
    numbers.push_back(item.AsInt());
  }
  return numbers;
}

const Value& Value::operator[](std::string_view key) const {
  const auto entry = LowerBound(entries_, key);
  return entry != entries_.end() && entry->key == key ? entry->value : Nothing();
}

const Value& Value::At(size_t index) const {
  return index < items_.size() ? items_[index] : Nothing();
}

Value& Value::Slot(std::string_view key) {
  if (!IsMap()) *this = Map();
  auto entry = LowerBound(entries_, key);
  if (entry == entries_.end() || entry->key != key) {
    // Inserting at the lower bound keeps the order. The reference returned holds only until
    // entries are next inserted or removed.
    entry = entries_.insert(entry, Entry{std::string(key), {}});
  }
  return entry->value;
}

Value& Value::Set(std::string_view key, Value value) {
  Slot(key) = std::move(value);
  return *this;
}

Value& Value::Push(Value item) {
  if (!IsList()) *this = List();
  items_.push_back(std::move(item));
  return *this;
}

void Value::Erase(std::string_view key) {
  std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
}

}  // namespace ashenveil
