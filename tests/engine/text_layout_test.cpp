/*
 * Pins down how marked-up text becomes placed runs: line breaks, alignment, nested colours, broken
 * input and the escaping of typed text. Typeset lays a string out with a font of fixed width, so
 * that expected positions can be worked out by hand, and Texts reduces the result to its strings
 * where positions do not matter.
 */
#include <gmock/gmock.h>

#include "engine/text.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;

// Counts bytes, not letters: "gate" is 40 wide, and a two-byte Cyrillic letter is 20.
struct TenUnitsAByte : Fonts {
  double Width(std::string_view text, Font, double) override { return 10.0 * text.size(); }
};

// A width of 0 means no wrapping. The one align serves both directions, so kCentre centres the
// block vertically too.
TextLayout Typeset(std::string_view markup, double width = 0, Align align = Align::kStart) {
  TenUnitsAByte fonts;
  return LayOut(markup,
                {.size = 20, .width = width, .align = align, .valign = align, .line_spacing = 1},
                fonts);
}

std::vector<std::string> Texts(const TextLayout& layout) {
  std::vector<std::string> texts;
  for (const TextRun& run : layout.runs) texts.push_back(run.text);
  return texts;
}

TEST(TextLayout, WrapsBetweenWordsAndInsideOnesThatAreTooLong) {
  // "an old" is exactly 60 wide and still fits; both spaces at the break disappear.
  EXPECT_THAT(Texts(Typeset("an old  gate creaks", 60)), ElementsAre("an old", "gate", "creaks"));
  EXPECT_THAT(Texts(Typeset("a gatehouse", 40)), ElementsAre("a", "gate", "hous", "e"));
  // Each letter is wider than the line, yet a line takes at least one, and the break falls between
  // letters, never between the two bytes of one.
  EXPECT_THAT(Texts(Typeset("яд", 1)), ElementsAre("я", "д"));
}

TEST(TextLayout, ACentredParagraphWrapsIntoEvenLinesAndALeftOneFillsEach) {
  // Filled greedily, the last line would be one word: "for that empty" / "perch".
  EXPECT_THAT(Texts(Typeset("for that empty perch", 140, Align::kCentre)),
              ElementsAre("for that", "empty perch"));
  // The same text filled greedily gives lines of 140 and 50, where the centred one above gives 80
  // and 110.
  EXPECT_THAT(Texts(Typeset("for that empty perch", 140)), ElementsAre("for that empty", "perch"));
  // Never more lines than the width needs, and a line that fits stays whole.
  EXPECT_THAT(Texts(Typeset("a b c d e f g", 70, Align::kCentre)), ElementsAre("a b c d", "e f g"));
  EXPECT_THAT(Texts(Typeset("the old gate", 200, Align::kCentre)), ElementsAre("the old gate"));
}

TEST(TextLayout, AlignsEachLineAndCountsTrailingEmptyOnes) {
  // Three lines of 20 make a height of 60, so the block starts at y = -30, the empty last line
  // included. A run's y is the middle of its line, here -20 and 0; "up" is 20 wide and so starts
  // at x = -10.
  const TextLayout layout = Typeset("gate\nup\n", 0, Align::kCentre);
  EXPECT_EQ(layout.bounds, (Rect{-20, -30, 40, 60}));
  EXPECT_THAT(layout.runs, ElementsAre(TextRun{"gate", {-20, -20}}, TextRun{"up", {-10, 0}}));
}

TEST(TextLayout, ColoursNestAndLastAcrossLines) {
  const Color red{1, 0, 0};
  // The inner tag names only b, so d keeps the outer red and green and becomes {1, 0, 0.5}.
  EXPECT_THAT(
      Typeset("a<color r='1' g='0' b='0'>b\nc<color b='0.5'>d</color></color>e").runs,
      ElementsAre(TextRun{"a", {0, 10}}, TextRun{"b", {10, 10}, red}, TextRun{"c", {0, 30}, red},
                  TextRun{"d", {10, 30}, {1, 0, 0.5}}, TextRun{"e", {20, 30}}));
}

TEST(TextLayout, ShowsBrokenMarkupAndBadUtf8AsWellAsItCan) {
  // A stray closing tag vanishes, while a tag that never ends is shown as text. Each byte that
  // cannot be decoded gives one replacement character: two for the cut sequence, three for the
  // surrogate.
  const std::pair<const char*, const char*> cases[] = {
      {"a</color>b", "ab"},     {"1 < 2 & <color r='", "1 < 2 & <color r='"},
      {"<color r=>x", "x"},     {"a\xFFz", "a�z"},
      {"cut\xE2\x82", "cut��"}, {"\xED\xA0\x80", "���"}};
  for (const auto& [markup, shown] : cases) EXPECT_THAT(Texts(Typeset(markup)), ElementsAre(shown));
}

TEST(TextLayout, WhatThePlayerTypedIsNeverMarkupOrAPattern) {
  const std::string typed = "<color r='0'>{{1}}&lt;";
  const TextParams params{EscapeMarkup(typed), "b"};
  // Inserted text is not searched again, so the typed {{1}} does not turn into "b"; {{5}} has no
  // parameter and stays as it is.
  EXPECT_EQ(PlainText(Substitute("{{0}} {{1}} {{5}}", params)), typed + " b {{5}}");
  // Here the typed text is the pattern itself, so escaping has to disarm its braces as well as its
  // tags.
  EXPECT_EQ(PlainText(Substitute(EscapeMarkup(typed), params)), typed);
}

}  // namespace
}  // namespace ashenveil
