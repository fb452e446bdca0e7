/*
 * Measures the game's own texts in the boxes that show them, so that one too long for its box
 * fails a test. One test sets the strings by key and compares their drawn height with a limit, and
 * the other turns through the guide and watches whether the font size stays as it was.
 */
#include <gmock/gmock.h>

#include <regex>

#include "game/interface/strategy_guide/guide_book.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

class TextFit : public testing::Test {
 protected:
  TextFit() { game_.Run("jump level get_carrot"); }

  Value Asset(const std::string& path) {
    return Value::Parse(game_.engine().files.Read(path).value()).value();
  }

  TestGame game_{AllLevels()};
};

// Some boxes would shrink a longer text, but none should have to.
TEST_F(TextFit, EveryLineFitsItsBoxAtFullSize) {
  // A pattern has to match the whole key. For example, str_level_guard1_2 goes to the character
  // box, while the lookahead keeps str_outro keys out of it, as those are measured in the subtitle
  // box.
  const struct {
    const char* keys;
    const char* object;
    double height;
  } kBoxes[] = {
      {"bbt_.*", "txt_int_blackbartext", 66},
      {"sub_.*|str_outro.*", "txt_int_dialog_video_subtitle", 76},
      {"str_(?!credits|outro)[a-z]+_([a-z]+[0-9]|oliviastatue)_[0-9]", "txt_int_dialog_character",
       100},
      {"str_.*_vid_flashback_[0-9]", "txt_int_dialog_story", 140},
      {"str_dialog_task_level.*", "txt_int_dialog_task_description", 50},
      {"str_tutorial_.*", "txt_int_tutorial", 130},
      {"ifo_.*", "txt_int_dialog", 420},
      {"str_achievement_.*", "txt_int_panel_notification_achievement", 78},
  };
  // Both chapters' texts: the bonus chapter keeps its own.
  const Value strings[] = {Asset("assets/strings.json"), Asset("assets/strings_ce.json")};
  for (const auto& box : kBoxes) {
    const Obj text = game_.scene()[box.object];
    const std::regex keys(box.keys);
    int count = 0;
    for (const Value& chapter : strings) {
      for (const auto& [key, line] : chapter.entries()) {
        if (!std::regex_match(key, keys)) continue;
        ++count;
        EXPECT_LE(text.SetText(key).draw_height(), box.height) << key;
      }
    }
    // Without this a pattern that matches no key would pass unnoticed.
    EXPECT_GT(count, 0) << box.keys;
  }
}

TEST_F(TextFit, EveryPageOfTheGuideFitsAtFullSize) {
  const Obj text = game_.scene()["txt_int_strategy_guide_page"];
  // Read before a page is shown, since a page that is too long changes this very size.
  const double full_size = text.props().style.size;
  game_.Run("click obj_int_button_guide\n wait 1");
  for (const GuideBook::Page& page : GuideBook::Read(Asset("assets/guide.json")).pages) {
    // The guide opens on its contents, so the first click brings up the first page and the loop
    // stays in step.
    game_.Run("click btn_int_strategy_guide_button_next\n wait 0.6");
    EXPECT_EQ(text.props().style.size, full_size) << page.text;
  }
}

}  // namespace
}  // namespace ashenveil
