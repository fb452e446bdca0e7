/*
 * Turns markup into runs of text, each of one colour and with its own position. LayOut has
 * Paragraphs split the markup into coloured letters, then a Typesetter breaks each paragraph into
 * lines and places them around an anchor point. Letters are views into the markup, which must
 * therefore outlive the typesetting; the finished runs own their text. Substitute and EscapeMarkup
 * work on the string before that, and PlainText shares the same parser but drops the colours.
 */
#include "engine/text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace ashenveil {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kColorOpening = "<color";
constexpr std::string_view kColorClosing = "</color>";

struct Entity {
  std::string_view character;
  std::string_view spelling;
};
// EscapeMarkup reads this table one way and TakeCharacter the other. The brace is here so that
// escaped text cannot form a placeholder for Substitute.
constexpr Entity kEntities[] = {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"{", "&#123;"}};

// The bytes of the first character; 0 when they are not well-formed UTF-8.
size_t CharacterLength(std::string_view text) {
  // The text must not be empty. A zero byte is treated as malformed.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead == 0 ? 0 : 1;
  // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin an overlong one, and
  // anything past 0xF4 would exceed 0x10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() < length) return 0;
  // Keeps the lead byte's payload bits, then each further byte adds six. E2 82 AC gives 2, then
  // 0x82, then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;
    code = code << 6 | (text[i] & 0x3F);
  }
  // A code below the least for its length was spelt with too many bytes: E0 80 AF would give 0x2F,
  // which is under 0x800, and is refused.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kLeastOfLength[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

struct Letter {
  std::string_view bytes;
  Color color;
};
using Letters = std::vector<Letter>;

// Takes one character, or the entity that stands for one, off the front.
std::string_view TakeCharacter(std::string_view& markup) {
  for (const Entity& entity : kEntities) {
    if (!markup.starts_with(entity.spelling)) continue;
    markup.remove_prefix(entity.spelling.size());
    return entity.character;
  }
  const size_t length = CharacterLength(markup);
  const std::string_view character = length ? markup.substr(0, length) : kReplacementCharacter;
  // A malformed sequence loses only its first byte, so the loop in Paragraphs always moves on and
  // can pick up at the next good character.
  markup.remove_prefix(std::max<size_t>(length, 1));
  return character;
}

double ColorChannel(std::string_view tag, char name, double fallback) {
  const std::string opening{' ', name, '='};
  const size_t at = tag.find(opening);
  // When nothing was found this sum wraps around, so it must not be used before the test below.
  const size_t number = at + opening.size() + 1;  // past the quote
  if (at == std::string_view::npos || number >= tag.size()) return fallback;
  // from_chars leaves the value alone when it finds no number, so the channel then keeps the outer
  // colour's.
  double value = fallback;
  std::from_chars(tag.data() + number, tag.data() + tag.size(), value);
  return value > 0 ? std::min(value, 1.0) : 0;
}

// Takes a whole opening colour tag off the front, if there is one.
std::optional<Color> TakeColorTag(std::string_view& markup, Color outer) {
  if (!markup.starts_with(kColorOpening)) return std::nullopt;
  // Another opening bracket or a line end before the closing one means this is no tag. The markup
  // is then left as it was, and its characters are shown as text.
  const size_t end = markup.find_first_of("<>\n", 1);
  if (end == std::string_view::npos || markup[end] != '>') return std::nullopt;
  const std::string_view tag = markup.substr(0, end);
  markup.remove_prefix(end + 1);
  return Color{ColorChannel(tag, 'r', outer.r), ColorChannel(tag, 'g', outer.g),
               ColorChannel(tag, 'b', outer.b)};
}

std::vector<Letters> Paragraphs(std::string_view markup, Color base) {
  // There is at least one paragraph, even for empty markup; PlainText relies on that.
  std::vector<Letters> paragraphs(1);
  std::vector<Color> colors{base};
  while (!markup.empty()) {
    if (markup.starts_with(kColorClosing)) {
      markup.remove_prefix(kColorClosing.size());
      // The base colour stays at the bottom, so a closing tag too many is swallowed without
      // effect. The stack is kept across line breaks, so a colour may span paragraphs.
      if (colors.size() > 1) colors.pop_back();
    } else if (const auto color = TakeColorTag(markup, colors.back())) {
      colors.push_back(*color);
    } else if (const std::string_view character = TakeCharacter(markup); character == "\n") {
      paragraphs.emplace_back();
    } else if (character != "\r") {
      // Carriage returns are dropped, so a line break of two characters starts one paragraph only.
      paragraphs.back().push_back({character, colors.back()});
    }
  }
  return paragraphs;
}

// Serves one text: the paragraphs are added in order from the top, then Finish is called once, as
// it moves the runs out. The style and fonts are borrowed and must outlive it.
class Typesetter {
 public:
  using Place = Letters::const_iterator;

  Typesetter(const TextStyle& style, Fonts& fonts) : style_(style), fonts_(fonts) {}

  void AddParagraph(const Letters& letters) {
    width_ = style_.align == Align::kCentre ? BalancedWidth(letters) : style_.width;
    Place start = letters.begin();
    // The body runs at least once, so an empty paragraph still takes up a line.
    do {
      const Place end = LineEnd(start, letters.end());
      AddLine(start, end);
      // The spaces at a wrap are dropped, or the next line would start indented.
      start = std::find_if_not(end, letters.end(), IsSpace);
    } while (start != letters.end());
  }

  TextLayout Finish() {
    const double height = lines_ * LineHeight();
    const double top = Start(style_.valign, height);
    // Lines were placed downwards from 0 while their number was unknown. Three lines of height 20,
    // centred, are now moved up by 30.
    for (TextRun& run : runs_) run.at.y += top;
    return {std::move(runs_), {Start(style_.align, widest_), top, widest_, height}};
  }

 private:
  static bool IsSpace(const Letter& letter) { return letter.bytes == " "; }

  // Where something of this extent begins relative to the anchor at 0. An extent of 100 begins at
  // 0, -50 or -100.
  static double Start(Align align, double extent) {
    return align == Align::kStart ? 0 : align == Align::kCentre ? -extent / 2 : -extent;
  }

  static std::string Join(Place from, Place to) {
    std::string text;
    for (; from != to; ++from) text += from->bytes;
    return text;
  }

  double LineHeight() const { return style_.size * style_.line_spacing; }
  double Width(Place from, Place to) const {
    return from == to ? 0 : fonts_.Width(Join(from, to), style_.font, style_.size);
  }
  bool Fits(Place from, Place to) const { return Width(from, to) <= width_; }

  // Must break lines just as AddParagraph does, or BalancedWidth would aim for the wrong number.
  int LineCount(const Letters& letters) const {
    int count = 0;
    for (Place start = letters.begin(); start != letters.end(); ++count) {
      start = std::find_if_not(LineEnd(start, letters.end()), letters.end(), IsSpace);
    }
    return count;
  }

  // A centred paragraph that wraps is set as narrow as it can be in as many lines, so that its
  // lines come out even and none of them is one word left over.
  double BalancedWidth(const Letters& letters) {
    // LineCount wraps at `width_`, so the member is set for each trial here; AddParagraph then
    // stores the width returned.
    width_ = style_.width;
    if (width_ <= 0) return width_;
    const int lines = LineCount(letters);
    if (lines < 2) return width_;
    // Halves the range between a width that is too narrow and one known to keep the line count.
    // From 400, 200 is tried first; if that takes more lines, 300 is next. Ten steps leave a gap
    // of about 0.4.
    double narrow = 0;
    double wide = width_;
    for (int step = 0; step < 10; ++step) {
      width_ = (narrow + wide) / 2;
      (LineCount(letters) == lines ? wide : narrow) = width_;
    }
    // Not `width_`, since the last width tried may have needed one more line.
    return wide;
  }

  // After the last word that fits; inside a word that is longer than a line.
  Place LineEnd(Place start, Place last) const {
    // A width of zero or less means no wrapping at all.
    if (width_ <= 0 || Fits(start, last)) return last;
    Place end = start;
    while (true) {
      // Each round takes in the spaces and the word after them. The loop ends at `last` at the
      // latest, since the whole rest was just found not to fit.
      const Place word_end = std::find_if(std::find_if_not(end, last, IsSpace), last, IsSpace);
      if (!Fits(start, word_end)) break;
      end = word_end;
    }
    if (end != start) return end;
    // One letter is taken even if it is wider than the line; otherwise AddParagraph would never
    // get any further.
    do ++end;
    while (end != last && Fits(start, end + 1));
    return end;
  }

  void AddLine(Place start, Place end) {
    const double width = Width(start, end);
    // The height is that of the line's middle: with lines of 20, the first is at 10 and the second
    // at 30.
    const Vec left{Start(style_.align, width), (lines_ + 0.5) * LineHeight()};
    for (Place from = start; from != end;) {
      const Color color = from->color;
      const Place to = std::find_if(from, end, [&](const Letter& l) { return l.color != color; });
      // The offset is the width of all that precedes the run on its line, measured as one string.
      runs_.push_back({Join(from, to), left + Vec{Width(start, from), 0}, color});
      from = to;
    }
    widest_ = std::max(widest_, width);
    ++lines_;
  }

  const TextStyle& style_;
  Fonts& fonts_;
  std::vector<TextRun> runs_;
  double width_ = 0;  // where lines wrap in the paragraph at hand
  double widest_ = 0;
  int lines_ = 0;
};

}  // namespace

std::string Substitute(std::string_view pattern, const TextParams& params) {
  constexpr size_t kPlaceholderLength = 5;
  std::string text;
  while (!pattern.empty()) {
    const bool braced = pattern.size() >= kPlaceholderLength && pattern.starts_with("{{") &&
                        pattern.substr(3).starts_with("}}");
    // The index is a single digit. A character below '0' wraps to a huge number, so it fails the
    // next test like any index out of range, and the braces are copied as they stand.
    const size_t index = braced ? static_cast<size_t>(pattern[2] - '0') : params.size();
    if (index < params.size()) {
      // The inserted text is not searched for placeholders again, but any markup in it takes
      // effect.
      text += params[index];
      pattern.remove_prefix(kPlaceholderLength);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string EscapeMarkup(std::string_view text) {
  std::string markup;
  for (size_t i = 0; i < text.size(); ++i) {
    // Going byte by byte is enough: the characters in the table are ASCII, and no byte of a longer
    // UTF-8 character equals one.
    const std::string_view character = text.substr(i, 1);
    const Entity* entity = std::ranges::find(kEntities, character, &Entity::character);
    markup += entity == std::end(kEntities) ? character : entity->spelling;
  }
  return markup;
}

std::string PlainText(std::string_view markup) {
  std::string text;
  for (const Letters& paragraph : Paragraphs(markup, {})) {
    for (const Letter& letter : paragraph) text += letter.bytes;
    text += '\n';
  }
  text.pop_back();
  return text;
}

TextLayout LayOut(std::string_view markup, const TextStyle& style, Fonts& fonts) {
  // Without this, empty markup would be one empty paragraph and get the height of a line.
  if (markup.empty()) return {};
  Typesetter typesetter(style, fonts);
  for (const Letters& paragraph : Paragraphs(markup, style.color)) {
    typesetter.AddParagraph(paragraph);
  }
  return typesetter.Finish();
}

}  // namespace ashenveil
