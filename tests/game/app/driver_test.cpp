/*
 * Drives the game through text commands, as a script would, and checks both what they do and how
 * they fail. Each test begins in the test level at get_coin. Run sends lines that should succeed,
 * while ErrorOf sends one and returns the error in its answer, which is how refusals are told
 * apart. The later tests use a Driver of their own to look at the reading of lines.
 */
#include <gtest/gtest-spi.h>

#include <sstream>

#include "game/rules/locks.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {
namespace {

using testing::HasSubstr;

class DriverTest : public testing::Test {
 protected:
  void SetUp() override { game.Run("jump level get_coin"); }

  // Lies above the yard's things and takes presses inside the area, given in the holder's own
  // coordinates.
  Obj Cover(Rect area) {
    return game.scene().Create("cover", Kind::kHolder, "rm_yard").SetZ(99).SetInputRect(area);
  }
  std::string ErrorOf(const std::string& line) { return game.Try(line)["error"].AsString(); }

  TestGame game{TestLevels()};
};

TEST_F(DriverTest, PlaysAChapterThatOutlastsARestart) {
  game.Run(R"(click spr_yard_coin  # it flies to the bar
              settle
              click gzz_yard_chest
              settle
              click spr_chest_key
              settle)");
  EXPECT_EQ(game.Run("state")["inventory"], Value::List({"inv_coin", "inv_key"}));

  // Only the saved progress links the two halves: the key picked up before the restart has to be
  // in the bar for the drag after it.
  game.Restart();
  game.Run(R"(resume level
              click grm_yard_shed
              settle
              drag inv_key gfx_shed_key_zone
              settle)");
  EXPECT_EQ(game.Run("state")["room"], "rm_shed");
  const Value last = game.Run("events")["events"].At(2);
  EXPECT_EQ(last["hint"]["inv_obj"], "inv_key");
  EXPECT_TRUE(last["done"].AsBool());
}

TEST_F(DriverTest, APressFindsThePartThatShowsOrSaysWhatIsInTheWay) {
  const Obj cover = Cover({400, 400, 200, 200});
  EXPECT_THAT(ErrorOf("click spr_yard_coin"), HasSubstr("cover is in the way"));
  EXPECT_THAT(ErrorOf("click spr_chest_key"), HasSubstr("not on screen"));
  // The cover now begins at x = 497, which leaves a strip of the coin free on its left. The press
  // has to search for that strip.
  cover.SetInputRect(Rect{497, 400, 200, 200});
  game.Run("click spr_yard_coin\n settle");
  EXPECT_EQ(game.Run("state")["inventory"], Value::List({"inv_coin"}));
}

TEST_F(DriverTest, ABadLineIsAnsweredWithAnError) {
  for (const char* line :
       {"dance", "click", "click a b", "click nobody", "move 1,", "move nan,1", "drag 1,1 nobody",
        "key 0", "key F1", "wait -1", "wait nan", "wait 1e99", "call rm -rf", "call no.Such()",
        "jump attic get_coin", "resume attic", "shot /no/such/folder.png", "\xFF\xFE"}) {
    EXPECT_NE(ErrorOf(line), "") << line;
  }
  // "drag 1,1 nobody" has a good start and a bad end; it must not leave the pointer pressed.
  EXPECT_FALSE(game.engine().input.is_down());
  EXPECT_THAT(ErrorOf("jump level get_moon"), HasSubstr("no event get_moon"));
}

// A script that goes wrong may send a line without end; it is refused, and the next one is read.
TEST_F(DriverTest, ALineTooLongIsRefusedWithoutKeepingIt) {
  const std::string endless = "type " + std::string(3 * Driver::kLongestLine, 'a');
  std::istringstream input(endless + "\nstate\n\nget rm_yard");
  Driver driver(game.app());
  std::vector<std::string> answers;
  for (std::string line; Driver::ReadLine(input, line);) {
    // A line that is too long comes back cut to one character over the limit, enough for Run to
    // refuse it. The rest is skipped, or it would be read as further commands and give more than
    // four answers.
    EXPECT_LE(line.size(), Driver::kLongestLine + 1);
    const Value answer = driver.Run(line);
    answers.push_back(answer.IsNull() ? "" : answer["error"].AsString(""));
  }
  EXPECT_THAT(answers, testing::ElementsAre(HasSubstr("at most"), "", "", ""));
  // Exactly the limit is still accepted.
  EXPECT_EQ(driver.Run(endless.substr(0, Driver::kLongestLine))["ok"], true);
}

TEST_F(DriverTest, FailureIsNeverReportedAsSuccess) {
  game.engine().actions.Add(
      "test.Throw", [](const Value& args) { throw std::runtime_error(args.At(0).AsString()); });
  game.ExpectError("no #comment");
  // The # inside the quotes belongs to the text, and the one after the call starts a comment. The
  // message expected above proves that the text arrived whole.
  EXPECT_NE(ErrorOf(R"(call test.Throw("no #comment") # but this)"), "");
  // Nobody takes this lock off, so settle has to give up with an error instead of waiting for
  // good.
  game.session().locks.Lock(true);
  EXPECT_THAT(ErrorOf("settle"), HasSubstr("still busy"));
  // An error in the trace fails the running test by itself; the macro catches that failure and
  // demands that it happens.
  EXPECT_NONFATAL_FAILURE(game.engine().trace.Error("a surprise"), "a surprise");
}

}  // namespace
}  // namespace ashenveil
