#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace ashenveil {

enum class Font : uint8_t { kRegular, kBold, kItalic };

// Which side of the text lies at its object's origin: left or top, the middle, right or bottom.
enum class Align : uint8_t { kStart, kCentre, kEnd };

struct TextStyle {
  Font font = Font::kRegular;
  double size = 20;
  Color color;
  double outline = 0;
  Color outline_color{0, 0, 0};
  bool shadow = false;
  double width = 0;  // lines wrap at this; 0 never wraps
  Align align = Align::kCentre;
  Align valign = Align::kCentre;
  double line_spacing = 1.2;  // times the size

  bool operator==(const TextStyle&) const = default;
};

// Measures text; the renderer's fonts do it, also without a window.
class Fonts {
 public:
  virtual ~Fonts() = default;
  virtual double Width(std::string_view text, Font font, double size) = 0;
};

// A stretch of one line in one colour. `at` is the left end of the line's middle height.
struct TextRun {
  std::string text;
  Vec at;
  Color color;

  bool operator==(const TextRun&) const = default;
};

struct TextLayout {
  std::vector<TextRun> runs;
  Rect bounds;  // as wide as the longest line; trailing empty lines count in its height
};

using TextParams = std::array<std::string, 5>;

// Puts the parameters in place of "{{0}}" to "{{4}}". What they bring in is not searched again.
std::string Substitute(std::string_view pattern, const TextParams& params);

// Makes a text stand for itself in markup and patterns.
std::string EscapeMarkup(std::string_view text);

// What markup says, without its tags, as sound UTF-8.
std::string PlainText(std::string_view markup);

// Breaks at "\n" and the style's width, and follows <color r='1' g='0' b='0'>...</color>.
// Bad UTF-8 and broken markup are shown as well as they can be.
TextLayout LayOut(std::string_view markup, const TextStyle& style, Fonts& fonts);

}  // namespace ashenveil
