/*
 * Checks what the game tells a developer panel and what it asks of it. A fake panel answers from
 * plain flags and records each call in lists; the fixture hands it to the game as both the
 * questions and the watch, then runs scripts and compares the lists. The flags can be changed
 * between steps, since the game holds a pointer to this same object.
 */
#include "game/shell/developer_panel.h"

#include "game/rules/remarks.h"
#include "game/shell/game.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Answers as it is told to, and notes what it hears.
class FakePanel : public DeveloperQuestions, public DeveloperWatch {
 public:
  bool IsLdCheater() const override { return ld_cheater; }
  bool is_progress_executing_now() const override { return executing; }
  bool InsertFastExecuter() const override { return collecting; }
  void InsertFastExecuterFunc(const std::string& event) override { collected.push_back(event); }

  void CheaterReset() override { ++resets; }
  void CheaterUpdateRoom(const std::string& room) override { rooms.push_back(room); }
  void CheaterUpdateSubroom(const std::string& subroom) override { subrooms.push_back(subroom); }
  void CheaterUpdateLocks(bool lock, bool room_lock) override {
    locks.emplace_back(lock, room_lock);
  }
  void AddInGameDoneOrder(const std::string& event) override { order.push_back(event); }
  void BbtPrg(const std::string& event) override { remarks.push_back(event); }

  bool ld_cheater = false;
  bool executing = false;
  bool collecting = false;

  int resets = 0;
  std::vector<std::pair<bool, bool>> locks;
  std::vector<std::string> rooms, subrooms, order, remarks, collected;
};

// The panel is declared before the game and so is destroyed after it, which keeps the pointers
// given to the game valid for the game's whole life.
class DeveloperPanel : public testing::Test {
 protected:
  // The panel is set before the level starts, as the developer tools will set it.
  void Start(const std::string& script) {
    game.game().developer_questions = &panel;
    game.game().developer_watch = &panel;
    game.Run(script);
  }

  FakePanel panel;
  TestGame game{TestLevels()};
};

TEST_F(DeveloperPanel, HearsTheLevelAndTheOrderOfPlayedEventsOnly) {
  panel.ld_cheater = true;
  Start("jump level get_key");  // passes over get_coin
  EXPECT_EQ(panel.resets, 1);
  EXPECT_THAT(panel.rooms, ElementsAre("rm_yard"));

  game.Run("click gzz_yard_chest\n settle\n click spr_chest_key\n settle");
  game.Run("call common.CloseSubRoom()\n settle\n click grm_yard_shed\n settle");
  EXPECT_THAT(panel.subrooms, Contains("zz_chest"));
  // Closing the close-up is reported as an empty name. The list of rooms gains nothing from it:
  // the yard appears once, although the close-up was opened and closed in it.
  EXPECT_EQ(panel.subrooms.back(), "");
  EXPECT_THAT(panel.rooms, ElementsAre("rm_yard", "rm_shed"));
  EXPECT_THAT(panel.locks, Contains(Pair(false, true)));  // while the room changed
  EXPECT_THAT(panel.locks.back(), Pair(false, false));
  // The jump passed over get_coin, so it is missing here; get_key was played. With ld_cheater set,
  // the order goes to the panel and not to the trace.
  EXPECT_THAT(panel.order, ElementsAre("get_key"));
  EXPECT_FALSE(game.Traced("SetEventDone; get_key"));
}

TEST_F(DeveloperPanel, LeavesTheOrderToTheTraceUnlessItIsTheDesigners) {
  // ld_cheater keeps its default of false, so the same kind of event now reaches the trace and the
  // panel's order stays empty.
  Start("jump level get_coin\n click spr_yard_coin\n settle");
  EXPECT_THAT(panel.order, IsEmpty());
  EXPECT_TRUE(game.Traced("SetEventDone; get_coin"));
}

TEST_F(DeveloperPanel, ARemarkAboutAnEventIsToldOrCollected) {
  Start("jump level get_key");
  game.engine().strings.Set("bbt_need_key", "A key would do.");
  game.engine().strings.Set("bbt_need_nothing", "Nothing.");
  game.engine().strings.Set("bbt_opn_yard", "A yard.");
  // ShowBbt gets the name without the bbt_ prefix that the strings carry.
  const auto remark = [this](const std::string& name) {
    game.Do([this, name] { game.session().remarks.ShowBbt(name); });
  };
  // The event is derived from the remark's name: need_key leads to use_key. By the same rule
  // need_nothing would lead to use_nothing, which the level lacks, so nobody is told.
  remark("need_key");
  remark("need_nothing");  // no such event
  remark("opn_yard");      // about no event
  EXPECT_THAT(panel.remarks, ElementsAre("use_key"));
  EXPECT_THAT(panel.collected, IsEmpty());

  // While the panel collects, the event goes to InsertFastExecuterFunc instead of BbtPrg, so the
  // list of remarks stays at one entry.
  panel.collecting = true;
  remark("need_key");
  EXPECT_THAT(panel.remarks, ElementsAre("use_key"));
  EXPECT_THAT(panel.collected, ElementsAre("use_key"));
}

TEST_F(DeveloperPanel, WhileItReplaysEventsAnItemDoesNotFlyToTheBar) {
  Start("jump level get_coin");
  game.Run("click spr_yard_coin");
  EXPECT_TRUE(game.scene()["spr_yard_coin"].Exists());  // on its way

  panel.executing = true;
  // The jump puts the coin back in the yard. There is no settle after the click, so the next check
  // proves that the coin is gone at once and not after a flight.
  Start("jump level get_coin\n click spr_yard_coin");
  EXPECT_FALSE(game.scene()["spr_yard_coin"].Exists());
  game.Run("settle");
  EXPECT_TRUE(game.session().kx_global.Current().FindEvent("get_coin")->done);
}

}  // namespace
}  // namespace ashenveil
