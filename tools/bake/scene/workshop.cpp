/*
 * Reads the values that the scene readers have in common, such as colours, poses, text styles and
 * text keys, out of Source nodes. Absent values fall back to a default or to the base that the
 * caller passes in. Malformed ones fail at their node, and ForEach confines such a failure to the
 * entry in which it happened. Written turns YAML from the code into nodes that the same readers
 * accept.
 */
#include "tools/bake/scene/workshop.h"

#include <algorithm>
#include <charconv>

#include "tools/bake/scene/each.h"

namespace ashenveil::bake {
namespace {

Color FromRgb(uint32_t rgb) {
  return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// Rebuilds the whole tree node by node, since each value reports mistakes at its own place.
Source MovedTo(const Source& source, const Source& where) {
  if (source.IsScalar()) return where.MakeScalar(source.Text());
  if (source.IsList()) {
    std::vector<Source> items = source.Items();
    for (Source& item : items) item = MovedTo(item, where);
    return where.MakeList(std::move(items));
  }
  std::vector<Source::Entry> entries = source.Entries();
  for (auto& [key, value] : entries) value = MovedTo(value, where);
  return where.MakeMap(std::move(entries));
}

}  // namespace

KeyList operator+(KeyList a, const KeyList& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool HasAny(const Source& spec, const KeyList& keys) {
  return std::ranges::any_of(keys, [&spec](std::string_view key) { return bool(spec[key]); });
}

// Parse is given the place for mistakes in the YAML itself, and MovedTo sets it for those found
// later, when the values are read.
Source Written(const std::string& yaml, const Source& where) {
  return MovedTo(Source::Parse(yaml, PlaceOf(where)), where);
}

Color Workshop::ReadColor(const Source& color, Color fallback) const {
  if (!color) return fallback;
  if (color.IsList()) {
    const std::vector<Source>& rgb = color.Items();
    if (rgb.size() != 3) color.Fail("expected [red, green, blue]");
    return {rgb[0].Number(), rgb[1].Number(), rgb[2].Number()};
  }
  const std::string& text = color.Text();
  if (!text.starts_with('#')) {
    // A material has no fixed number, so a box of it is painted and one pixel from its middle is
    // taken as the colour. The name is filled in after parsing, so it cannot change the structure
    // of the YAML.
    const Source dab = Fill(Written("[fill: {box: [-8, -8, 16, 16], color: $name}]", color),
                            color.MakeMap({{"name", color}}));
    return FromRgb(painter.Paint(dab, Rect{0, 0, 1, 1}, 1).pixels.front());
  }
  uint32_t rgb = 0;
  const char* const end = text.data() + text.size();
  // The length alone is not enough: "#12g456" has 7 characters, but from_chars stops at the g,
  // short of the end.
  if (text.size() != 7 || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    color.Fail("expected a colour such as \"#ffd890\", not '" + text + "'");
  }
  return FromRgb(rgb);
}

Pose Workshop::ReadPose(const Source& spec, Pose base) const {
  // `turn` is written in degrees while a pose holds radians, so the base angle cannot simply be
  // the fallback of Number.
  return {spec["at"].Point(base.pos), spec["scale"].Size(base.scale),
          spec["turn"] ? Radians(spec["turn"].Number()) : base.ang, spec["alpha"].Number(base.alp),
          ReadColor(spec["color"], base.color)};
}

TextStyle Workshop::ReadTextStyle(const Source& spec) const {
  // Serves both axes: left and top are kStart, right and bottom kEnd. Without a word the text is
  // centred, whatever default the style has.
  const auto align = [](const Source& word, std::string_view start, std::string_view end) {
    using enum Align;
    return Choose<Align>(word,
                         {{start, kStart},
                          {"centre", kCentre},
                          {"center", kCentre},
                          {"middle", kCentre},
                          {end, kEnd}},
                         kCentre);
  };
  TextStyle style;
  style.font = Choose<Font>(
      spec["font"], {{"regular", Font::kRegular}, {"bold", Font::kBold}, {"italic", Font::kItalic}},
      style.font);
  style.size = spec["size"].Number(style.size);
  style.color = ReadColor(spec["ink"], style.color);
  style.outline = spec["outline"].Number(style.outline);
  style.outline_color = ReadColor(spec["outline_ink"], style.outline_color);
  style.shadow = spec["text_shadow"].Flag(style.shadow);
  style.width = spec["width"].Number(style.width);
  style.align = align(spec["align"], "left", "right");
  style.valign = align(spec["valign"], "top", "bottom");
  style.line_spacing = spec["spacing"].Number(style.line_spacing);
  return style;
}

std::string Workshop::ReadTextKey(const Source& key) const {
  const std::string text = key.Text("");
  // A missing text is noted as a gap and the key is still returned, so the reading goes on. An
  // empty key is not reported.
  if (!text.empty() && !strings.Has(text)) problems.AddGap(key, "there is no text '" + text + "'");
  return text;
}

void Workshop::ForEach(const std::vector<Source::Entry>& entries,
                       const std::function<void(const std::string&, const Source&)>& read) const {
  for (const Source::Entry& entry : entries) {
    // One Try covers all that an entry expands to: when one of its names fails, those after it are
    // skipped, and the next entry goes on.
    problems.Try([&] {
      for (const auto& [name, spec] : Expand(entry)) {
        if (name.find('$') != std::string::npos) spec.Fail("no 'each' fills in '" + name + "'");
        read(name, spec);
      }
    });
  }
}

}  // namespace ashenveil::bake
