#include "app/options.h"

#include <gmock/gmock.h>

namespace ashenveil {
namespace {

TEST(Options, OverridesAreJsonWhereTheyReadAsThat) {
  const auto options = std::get<Options>(
      ParseOptions({"--set", "window.width=800", "--seed", "7", "--set", "bot.name=a=b"}));
  EXPECT_THAT(options.config, testing::ElementsAre(Value::Entry{"window.width", 800},
                                                   Value::Entry{"bot.name", "a=b"}));
  EXPECT_EQ(options.seed, 7);
}

TEST(Options, AMistakeGivesOneLineAndStatusTwo) {
  const std::vector<std::string> mistakes[] = {
      {"--fly"},        {"stray"},       {"--drive"},      {"--seed"},
      {"--seed", "-1"}, {"--seed", "x"}, {"--set", "key"}, {"--platform", "abacus"}};
  for (const auto& arguments : mistakes) {
    const auto exit = std::get<EarlyExit>(ParseOptions(arguments));
    EXPECT_EQ(exit.status, 2) << arguments[0];
    EXPECT_THAT(exit.message, testing::Not(testing::HasSubstr("\n")));
  }
}

}  // namespace
}  // namespace ashenveil
