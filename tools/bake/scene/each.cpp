/*
 * Turns one entry of a source file into many. Expand reads the entry's `each` into rows, which map
 * column names to values, and Fill walks the pattern once for each row, putting the values in
 * place of the marks. Merge stands apart and lays one map over another. No state is kept between
 * calls, and a bad range or column ends in Fail on the source that holds it.
 */
#include "tools/bake/scene/each.h"

#include <fmt/format.h>

#include <cstdio>

namespace ashenveil::bake {
namespace {

// Bounds last - first of a range; lists are not held to it.
constexpr int kMostRows = 2000;

// The longest name wins, and "$self" is left for the actions.
std::string FillText(std::string_view text, const Source& row) {
  std::string filled;
  while (!text.empty()) {
    size_t length = 0;
    Source found;
    if (text.starts_with('$') && !text.starts_with("$self")) {
      for (const auto& [name, value] : row.Entries()) {
        for (const std::string& mark : {"$" + name, "${" + name + "}"}) {
          if (mark.size() <= length || !text.starts_with(mark)) continue;
          length = mark.size();
          found = value;
        }
      }
    }
    // A '$' that begins no known mark is copied as it is, and the search goes on behind it.
    filled += found ? found.Text() : text.substr(0, 1);
    text.remove_prefix(found ? length : 1);
  }
  return filled;
}

// The values of "1..6" or of a list; none for anything else.
std::vector<Source> Counted(const Source& column) {
  if (column.IsList()) return column.Items();
  int first = 0;
  int last = 0;
  // The width of six keeps both numbers, and so their difference, well within an int. "100 by 40"
  // stops after its first number and gives the empty result that Rows and ValueAt rely on.
  if (std::sscanf(column.Text().c_str(), "%6d..%6d", &first, &last) != 2) return {};
  if (last < first || last - first > kMostRows) column.Fail("expected a range such as 1..6");
  std::vector<Source> values;
  for (int n = first; n <= last; ++n) values.push_back(column.MakeScalar(std::to_string(n)));
  return values;
}

// "100 by 40" goes on for as many rows as there are.
Source ValueAt(const Source& column, size_t row, size_t rows) {
  const std::vector<Source> values = Counted(column);
  if (values.size() == rows) return values[row];
  double first = 0;
  double step = 0;
  if (!column.IsScalar() || std::sscanf(column.Text().c_str(), "%lf by %lf", &first, &step) != 2) {
    column.Fail(fmt::format("expected {} values, or steps such as '100 by 40'", rows));
  }
  // For "100 by 40", row 0 is 100 and row 2 is 180.
  return column.MakeScalar(fmt::format("{:g}", first + step * static_cast<double>(row)));
}

std::vector<Source> Rows(const Source& each) {
  if (each.IsList()) return each.Items();
  size_t count = 0;
  // Columns with steps count as 0 here, so the longest range or list sets the number of rows;
  // ValueAt then fails for a shorter one.
  for (const auto& [name, column] : each.Entries()) count = std::max(count, Counted(column).size());
  if (count == 0) each.Fail("'each' needs a range such as {n: 1..6}, or a list");
  std::vector<Source> rows(count, each);
  for (size_t row = 0; row < count; ++row) {
    for (const auto& [name, column] : each.Entries()) {
      rows[row] = rows[row].With(name, ValueAt(column, row, count));
    }
  }
  return rows;
}

}  // namespace

Source Fill(const Source& pattern, const Source& row) {
  if (pattern.IsScalar()) {
    const std::string& text = pattern.Text();
    if (text.find('$') == std::string::npos) return pattern;
    // A text that is a single mark, such as "$spot", yields the row's value itself, so a list or
    // map stays one. "${spot}" and "at $spot" go through FillText and become text.
    const Source whole = text.starts_with('$') ? row[text.substr(1)] : Source();
    return whole ? whole : pattern.MakeScalar(FillText(text, row));
  }
  if (pattern.IsList()) {
    std::vector<Source> items;
    for (const Source& item : pattern.Items()) items.push_back(Fill(item, row));
    return pattern.MakeList(std::move(items));
  }
  if (!pattern) return pattern;
  std::vector<Source::Entry> entries;
  for (const auto& [key, value] : pattern.Entries()) {
    entries.emplace_back(FillText(key, row), Fill(value, row));
  }
  return pattern.MakeMap(std::move(entries));
}

// "lamp$n" with {n: 1..3, x: 100 by 40} gives lamp1, lamp2 and lamp3, in which "$x" is 100, 140
// and 180.
std::vector<Source::Entry> Expand(const Source::Entry& entry) {
  const auto& [name, spec] = entry;
  if (!spec.IsMap() || !spec["each"]) return {entry};
  std::vector<Source::Entry> keys = spec.Entries();
  std::erase_if(keys, [](const Source::Entry& key) { return key.first == "each"; });
  const Source pattern = spec.MakeMap(std::move(keys));
  std::vector<Source::Entry> entries;
  for (const Source& row : Rows(spec["each"])) {
    entries.emplace_back(FillText(name, row), Fill(pattern, row));
  }
  return entries;
}

Source Merge(const Source& base, const Source& changes) {
  Source merged = changes ? changes.MakeMap(base.Entries()) : base;
  // Only the top level is merged: a nested map in `changes` replaces the one in `base` whole.
  for (const auto& [key, value] : changes.Entries()) merged = merged.With(key, value);
  return merged;
}

}  // namespace ashenveil::bake
