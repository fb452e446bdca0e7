/*
 * Turns YAML into a read-only tree of Source values that remember their file and line. Parse lets
 * yaml-cpp build its nodes and Reader copies them into Data; Load does the same for a file.
 * Looking up a missing key in a map gives an absent Source instead of an error, and the typed
 * readers complain once a value is really needed. With and the Make methods build new nodes and
 * leave the old ones alone.
 */
#include "tools/bake/source.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace ashenveil::bake {

// Only the fields for the node's kind are filled. The others stay empty, which Canonical relies on
// when it goes through both items and entries.
struct Source::Data {
  enum class Kind { kAbsent, kScalar, kList, kMap };

  Kind kind = Kind::kAbsent;
  std::shared_ptr<const std::string> file = nullptr;
  int line = 0;
  bool quoted = false;
  std::string text;  // of an absent source: the key that was asked for
  std::vector<Source> items;
  std::vector<Entry> entries;
};

struct Source::Reader {
  std::shared_ptr<const std::string> file;

  // A null, such as a key with nothing after it, matches no branch and stays absent, but keeps its
  // line.
  Source Read(const YAML::Node& node) const {
    Data data{.file = file, .line = node.Mark().line + 1};
    if (node.IsScalar()) {
      data.kind = Data::Kind::kScalar;
      data.text = node.Scalar();
      data.quoted = node.Tag() == "!";
    } else if (node.IsSequence()) {
      data.kind = Data::Kind::kList;
      for (const auto& item : node) data.items.push_back(Read(item));
    } else if (node.IsMap()) {
      data.kind = Data::Kind::kMap;
      data.entries = ReadEntries(node);
    }
    return Source(std::make_shared<const Data>(std::move(data)));
  }

  // "<<: *anchor" brings in the entries of another map, where this one has no such key.
  std::vector<Entry> ReadEntries(const YAML::Node& map) const {
    std::vector<Entry> entries;
    const auto has = [&entries](const std::string& key) {
      return std::ranges::find(entries, key, &Entry::first) != entries.end();
    };
    Source merged;
    for (const auto& entry : map) {
      const std::string key = entry.first.Scalar();
      if (has(key)) Read(entry.first).Fail("'" + key + "' is written twice");
      if (key == "<<") {
        // Put off until the map's own keys are in, so that they win wherever "<<" stands: a base
        // of {a: 1, b: 2} merged into {<<: *base, b: 3} gives b: 3, then a: 1.
        merged = Read(entry.second);
      } else {
        entries.emplace_back(key, Read(entry.second));
      }
    }
    for (const Entry& entry : merged.Entries()) {
      if (!has(entry.first)) entries.push_back(entry);
    }
    return entries;
  }
};

Source Source::Load(const std::filesystem::path& file, const std::string& shown_as) {
  std::ifstream stream(file);
  if (!stream) throw SourceError(shown_as + ":1: cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return Parse(text.str(), shown_as);
}

Source Source::Parse(const std::string& yaml, const std::string& shown_as) {
  try {
    return Reader{std::make_shared<const std::string>(shown_as)}.Read(YAML::Load(yaml));
  } catch (const YAML::Exception& error) {
    // Gives syntax errors the same form as Fail; yaml-cpp counts lines from 0.
    throw SourceError(shown_as + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
  }
}

// Takes over this source's file and line, so that a complaint about a derived value points to
// where it came from. MakeList and MakeMap do the same.
Source Source::MakeScalar(std::string text) const {
  return Source(std::make_shared<const Data>(
      Data{.kind = Data::Kind::kScalar, .file = data().file, .line = line(), .text = text}));
}

Source Source::MakeList(std::vector<Source> items) const {
  return Source(std::make_shared<const Data>(
      Data{.kind = Data::Kind::kList, .file = data().file, .line = line(), .items = items}));
}

Source Source::MakeMap(std::vector<Entry> entries) const {
  return Source(std::make_shared<const Data>(
      Data{.kind = Data::Kind::kMap, .file = data().file, .line = line(), .entries = entries}));
}

Source Source::With(const std::string& key, Source value) const {
  std::vector<Entry> entries = Entries();
  // A replaced key moves to the end, and Canonical follows that order.
  std::erase_if(entries, [&key](const Entry& entry) { return entry.first == key; });
  entries.emplace_back(key, std::move(value));
  return MakeMap(std::move(entries));
}

const Source::Data& Source::data() const {
  static const Data kNothing;
  return data_ ? *data_ : kNothing;
}

Source::operator bool() const { return data().kind != Data::Kind::kAbsent; }
bool Source::IsScalar() const { return data().kind == Data::Kind::kScalar; }
bool Source::IsList() const { return data().kind == Data::Kind::kList; }
bool Source::IsMap() const { return data().kind == Data::Kind::kMap; }
bool Source::IsQuoted() const { return data().quoted; }

Source Source::operator[](std::string_view key) const {
  for (const auto& [name, value] : Entries()) {
    if (name == key) return value;
  }
  // Remembers the key and the line of the map that lacks it, for Expected. As an absent source has
  // no entries, lookups can be chained.
  return Source(std::make_shared<const Data>(
      Data{.file = data().file, .line = line(), .text = std::string(key)}));
}

const std::vector<Source>& Source::Items() const {
  // An absent source passes as an empty list, so optional lists need no check; Entries treats maps
  // alike.
  if (*this && !IsList()) Expected("a list");
  return data().items;
}

const std::vector<Source::Entry>& Source::Entries() const {
  if (*this && !IsMap()) Expected("keys with values");
  return data().entries;
}

const std::string& Source::Text() const {
  if (!IsScalar()) Expected("a text");
  return data().text;
}

std::string Source::Text(std::string_view fallback) const {
  return *this ? Text() : std::string(fallback);
}

double Source::Number() const {
  const std::string& text = data().text;
  const char* const end = text.data() + text.size();
  double number = 0;
  // from_chars takes no leading plus, so it is stepped over.
  const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, number);
  // IsScalar matters because an absent source's text is the key that was asked for. The end check
  // refuses "12px", and isfinite refuses "inf" and "nan", which from_chars accepts.
  if (!IsScalar() || result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
    Expected("a number");
  }
  return number;
}

bool Source::Flag() const {
  if (!IsScalar() || (Text() != "true" && Text() != "false")) Expected("true or false");
  return Text() == "true";
}

std::vector<double> Source::Numbers(size_t count, const char* shape) const {
  if (!IsList() || Items().size() != count) Expected(shape);
  std::vector<double> numbers;
  for (const Source& item : Items()) numbers.push_back(item.Number());
  return numbers;
}

Vec Source::Point() const {
  const auto numbers = Numbers(2, "[x, y]");
  return {numbers[0], numbers[1]};
}

// One number serves for both sides: 3 gives {3, 3}.
Vec Source::Size() const { return IsScalar() ? Vec{Number(), Number()} : Point(); }

Rect Source::Box() const {
  const auto numbers = Numbers(4, "[x, y, width, height]");
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// An absent source has no entries and passes. The complaint points at the unknown key's value, or
// at the map if that value is absent.
void Source::AllowOnly(const std::vector<std::string_view>& keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(keys, key) != keys.end()) continue;
    std::string known;
    for (const std::string_view name : keys) known.append(" ").append(name);
    (value ? value : *this).Fail("unknown key '" + key + "'; known here:" + known);
  }
}

void Source::Fail(const std::string& what) const {
  throw SourceError(file() + ":" + std::to_string(line()) + ": " + what);
}

void Source::Expected(const std::string& what) const {
  // A missing key reads "'bar' is missing (a number)", a wrong scalar "expected a number, not
  // 'x'".
  if (!*this && !data().text.empty()) Fail("'" + data().text + "' is missing (" + what + ")");
  Fail("expected " + what + (IsScalar() ? ", not '" + data().text + "'" : ""));
}

const std::string& Source::file() const {
  static const std::string kNowhere = "?";
  return data().file ? *data().file : kNowhere;
}

int Source::line() const { return data().line; }

std::string Source::Canonical() const {
  if (!*this) return "~";
  // The length in front keeps punctuation inside a text from passing for structure: {bar: 4} gives
  // {bar=1:4,}. File, line and quotes are left out, so comments and blank lines in the YAML do not
  // matter, but the order of keys does.
  if (IsScalar()) return std::to_string(Text().size()) + ":" + Text();
  std::string text = IsList() ? "[" : "{";
  for (const Source& item : data().items) text += item.Canonical() + ",";
  for (const auto& [key, value] : data().entries) text += key + "=" + value.Canonical() + ",";
  return text + (IsList() ? "]" : "}");
}

}  // namespace ashenveil::bake
