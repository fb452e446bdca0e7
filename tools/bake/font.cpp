#include "tools/bake/font.h"

#include <string_view>

namespace ashenveil::bake {
namespace {

constexpr size_t kTagSize = 4;
constexpr std::string_view kLiningFigures = "lnum";
// A feature that text shapers apply unasked, and that Vollkorn does not use.
constexpr std::string_view kAlwaysOn = "rclt";

size_t BigEndian(const std::string& bytes, size_t at, size_t length) {
  size_t number = 0;
  for (size_t i = 0; i < length; ++i) {
    number = number << 8 | static_cast<unsigned char>(bytes.at(at + i));
  }
  return number;
}

// Where the list of glyph substitutions begins, or 0 if the font has none.
size_t FeatureList(const std::string& font) {
  constexpr size_t kTableCount = 4, kFirstTable = 12, kTableRecord = 16, kTableOffset = 8;
  constexpr size_t kFeatureListOffset = 6;
  for (size_t i = 0; i < BigEndian(font, kTableCount, 2); ++i) {
    const size_t record = kFirstTable + i * kTableRecord;
    if (font.compare(record, kTagSize, "GSUB") != 0) continue;
    const size_t table = BigEndian(font, record + kTableOffset, 4);
    return table + BigEndian(font, table + kFeatureListOffset, 2);
  }
  return 0;
}

}  // namespace

std::string WithLiningFigures(std::string font) {
  constexpr size_t kFirstFeature = 2, kFeatureRecord = 6;
  const size_t list = FeatureList(font);
  const size_t count = list == 0 ? 0 : BigEndian(font, list, 2);
  for (size_t i = 0; i < count; ++i) {
    const size_t tag = list + kFirstFeature + i * kFeatureRecord;
    if (font.compare(tag, kTagSize, kLiningFigures) == 0) font.replace(tag, kTagSize, kAlwaysOn);
  }
  return font;
}

}  // namespace ashenveil::bake
