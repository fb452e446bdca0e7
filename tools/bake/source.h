#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace ashenveil::bake {

// A mistake in a source file. Its text reads "file:line: what is wrong".
class SourceError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A piece of a YAML source that remembers where it was written. It never changes, is cheap to copy
// and may be read from any thread. Every typed read of the wrong thing throws a SourceError.
class Source {
 public:
  using Entry = std::pair<std::string, Source>;

  Source() = default;  // absent

  // `shown_as` is the file's name in messages.
  static Source Load(const std::filesystem::path& file, const std::string& shown_as);
  static Source Parse(const std::string& yaml, const std::string& shown_as = "text");

  // Made by code; mistakes in them are reported at this source's place.
  Source MakeScalar(std::string text) const;
  Source MakeList(std::vector<Source> items) const;
  Source MakeMap(std::vector<Entry> entries) const;
  // This map with one entry set or replaced.
  Source With(const std::string& key, Source value) const;

  explicit operator bool() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;
  bool IsQuoted() const;  // a text, even if it looks like a number

  // Absent when this map has no such key; reading it then reports the missing key.
  Source operator[](std::string_view key) const;
  // Both are empty for an absent source. Entries keep their written order.
  const std::vector<Source>& Items() const;
  const std::vector<Entry>& Entries() const;

  const std::string& Text() const;
  double Number() const;
  bool Flag() const;
  Vec Point() const;  // [x, y]
  Vec Size() const;   // [w, h], or one number for both
  Rect Box() const;   // [x, y, w, h]

  // The same with a default for an absent source.
  std::string Text(std::string_view fallback) const;
  double Number(double fallback) const { return *this ? Number() : fallback; }
  bool Flag(bool fallback) const { return *this ? Flag() : fallback; }
  Vec Point(Vec fallback) const { return *this ? Point() : fallback; }
  Vec Size(Vec fallback) const { return *this ? Size() : fallback; }
  Rect Box(Rect fallback) const { return *this ? Box() : fallback; }

  // Fails on any other key, so that a misspelt one is never passed over.
  void AllowOnly(const std::vector<std::string_view>& keys) const;
  [[noreturn]] void Fail(const std::string& what) const;

  const std::string& file() const;
  int line() const;

  // The content alone, without its place: equal for equal sources, and so fit for a cache key.
  std::string Canonical() const;

 private:
  struct Data;
  struct Reader;
  explicit Source(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  const Data& data() const;
  std::vector<double> Numbers(size_t count, const char* shape) const;
  [[noreturn]] void Expected(const std::string& what) const;

  std::shared_ptr<const Data> data_;
};

}  // namespace ashenveil::bake
