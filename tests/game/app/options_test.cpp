/*
 * Checks the command line from its text to the refusal to start. ParseOptions gives either Options
 * or an EarlyExit with a status and a message; CheckOverrides then holds each override against the
 * game's defaults, and CheckSaveFolder tries the folder. The two checks return nothing when all is
 * well and otherwise the problem in words. The last test shows that a problem found this way stops
 * the game's construction.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/files.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

TEST(Options, OverridesAreJsonWhereTheyReadAsThat) {
  // The text is split at the first "=", so the second value is "a=b". That is not JSON and stays a
  // text, while 800 becomes a number.
  const auto options = std::get<Options>(
      ParseOptions({"--set", "window.width=800", "--seed", "7", "--set", "bot.name=a=b"}));
  EXPECT_THAT(options.config, testing::ElementsAre(Value::Entry{"window.width", 800},
                                                   Value::Entry{"bot.name", "a=b"}));
  EXPECT_EQ(options.seed, 7);
}

TEST(Options, AMistakeGivesOneLineAndStatusTwo) {
  // These cover unknown words, options without their value, and values that do not fit: a seed
  // below zero or not a number, an override without "=", an unknown platform.
  const std::vector<std::string> mistakes[] = {
      {"--fly"},        {"stray"},       {"--drive"},      {"--seed"},
      {"--seed", "-1"}, {"--seed", "x"}, {"--set", "key"}, {"--platform", "abacus"}};
  for (const auto& arguments : mistakes) {
    const auto exit = std::get<EarlyExit>(ParseOptions(arguments));
    EXPECT_EQ(exit.status, 2) << arguments[0];
    EXPECT_THAT(exit.message, testing::Not(testing::HasSubstr("\n")));
  }
}

// An override takes a key that the game has, and a value of the kind that the default is.
TEST(Options, AnOverrideMustNameASettingAndFitIt) {
  // The window and phone keys used below are not among these defaults and are still accepted, so
  // they are known apart from them; game.nothing is in neither place and is refused.
  const Value defaults = *Value::Parse(R"({"game": {"urls": {"terms": ""}},
      "interface_settings": {"inventory_size": 6, "hint_time": {"casual": 60, "adv": 60}},
      "moregames": [{"win_ce": ""}]})");
  const struct {
    Value::Entry override;
    const char* problem;  // "" for none
  } kCases[] = {
      {{"window.width", 1366}, ""},
      {{"window.height", 64}, ""},
      {{"phone.consent", false}, ""},
      {{"interface_settings.inventory_size", 8}, ""},
      {{"interface_settings.hint_time", Value::Map({{"adv", 30}})}, ""},
      {{"game.urls.terms", "https://example.org"}, ""},
      {{"moregames", Value::List({Value::Map({{"win_ce", "x"}})})}, ""},
      {{"window.width", "abc"}, "whole number of pixels"},
      {{"window.width", -1}, "whole number of pixels"},
      {{"window.height", 1e9}, "whole number of pixels"},
      {{"window.width", 800.5}, "whole number of pixels"},
      {{"phone.consent", "no"}, "true or false"},
      {{"game.nothing", 1}, "there is no setting game.nothing"},
      {{"interface_settings.inventory_size", "many"}, "expected a number"},
      {{"interface_settings.hint_time", Value::Map({{"hard", 30}})}, "table of its own"},
      {{"game.urls.terms", 5}, "expected a text"},
      {{"moregames", Value::List({7})}, "expected a list"},
  };
  for (const auto& [override, problem] : kCases) {
    SCOPED_TRACE(override.key + "=" + override.value.Dump());
    // An override of a table may give a part of it, as {"adv": 30} does, but no key that the
    // default lacks, such as "hard". A list is compared by its items too: 7 does not fit where the
    // default holds a table. Window sizes have an upper bound, since 1e9 is whole and is refused.
    const auto found = CheckOverrides({override}, defaults);
    if (*problem == '\0') {
      EXPECT_EQ(found, std::nullopt);
    } else {
      // Stops here when there is no problem to show, as the next lines read through the optional.
      ASSERT_TRUE(found);
      EXPECT_THAT(*found, testing::HasSubstr(problem));
      EXPECT_THAT(*found, testing::Not(testing::HasSubstr("\n")));
    }
  }
}

TEST(Options, ASaveFolderThatCannotBeWrittenIsToldAtOnce) {
  const TemporaryFolder folder;
  ASSERT_TRUE(WriteWhole(folder / "file", "in the way"));
  // Missing folders are made on the way, both "new" and "saves", and the trial leaves no file
  // behind.
  EXPECT_EQ(CheckSaveFolder(folder / "new/saves"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_empty(folder / "new/saves"));
  // A file in the folder's place, a file in the place of its parent, a device, and a folder that
  // exists but takes no new files. Each message has to name the path.
  for (const std::string& wrong :
       {folder / "file", folder / "file/below", std::string("/dev/null"), std::string("/proc")}) {
    EXPECT_THAT(CheckSaveFolder(wrong), testing::Optional(testing::HasSubstr(wrong))) << wrong;
  }
}

TEST(Options, TheGameDoesNotStartOnAMistake) {
  EXPECT_THROW(TestGame(AllLevels(), {.config = {{"window.width", "abc"}}, .drive = true}),
               UsageError);
}

}  // namespace
}  // namespace ashenveil
