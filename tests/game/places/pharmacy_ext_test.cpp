#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/rules/progress.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

class PharmacyExtTest : public testing::Test {
 protected:
  void Enter() {
    game.Do([&] { game.session().navigation.GotoRoom("ho_pharmacyhoext"); });
    game.Run("settle");
  }
  void Reload() {
    game.Restart();
    game.Run("resume levelext");
    if (game.session().room.GetCurrent() != "ho_pharmacyhoext") Enter();
  }
  std::string Line(int number) {
    return game.scene()["txt_int_taskpanel_task_" + std::to_string(number)].ShownText();
  }
  bool Takes(const std::string& object) {
    const Obj thing = game.scene()[object];
    return thing.visible() && thing.input() && thing.active();
  }
  const Value& State() { return game.session().progress.RecordOf("win_pharmacyhoext")->state; }

  TestGame game;
};

// The thing becomes its part at once on the list; the part can be taken once it has come.
TEST_F(PharmacyExtTest, AFoundThingWaitsAsItsPartAcrossAReload) {
  game.Run("jump levelext use_wicketkeyext");
  Enter();
  EXPECT_EQ(Line(4), "Green Quill");
  game.Run("click spr_pharmacyhoext_ddd\n wait 0.1");
  EXPECT_EQ(Line(4), "Flower Stalk");
  EXPECT_FALSE(game.scene()["spr_pharmacyhoext_ddd_f"].input());
  game.Run("settle");
  EXPECT_TRUE(Takes("spr_pharmacyhoext_ddd_f"));
  EXPECT_EQ(State()["ddd"].AsInt(), 1);

  Reload();
  EXPECT_EQ(Line(4), "Flower Stalk");
  EXPECT_TRUE(Takes("spr_pharmacyhoext_ddd_f"));
  EXPECT_FALSE(Takes("spr_pharmacyhoext_ddd"));

  game.Run("click spr_pharmacyhoext_ddd_f\n settle");
  EXPECT_EQ(State()["ddd"].AsInt(), 0);
  EXPECT_EQ(game.scene()["spr_pharmacyhoext_1"].alp(), 1);
  EXPECT_EQ(Line(4), "Flower Stalk");
}

// Once the chart's flower is whole, the fuchsia stands ready to be found on every entry.
TEST_F(PharmacyExtTest, TheFinishedFlowerGivesWayToTheFuchsiaAfterAReload) {
  game.Run("jump levelext use_wicketkeyext");
  Enter();
  for (const std::string key :
       {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk"}) {
    game.Run("click spr_pharmacyhoext_" + key + "\n settle\n click spr_pharmacyhoext_" + key +
             "_f\n settle");
  }
  EXPECT_TRUE(Takes("spr_pharmacyhoext_lll"));
  EXPECT_FALSE(game.scene()["obj_pharmacyhoext_parts"].visible());
  EXPECT_FALSE(game.session().progress.IsEventDone("win_pharmacyhoext"));

  Reload();
  EXPECT_TRUE(Takes("spr_pharmacyhoext_lll"));
  EXPECT_FALSE(game.scene()["obj_pharmacyhoext_parts"].visible());
  game.Run("click spr_pharmacyhoext_lll\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("win_pharmacyhoext"));
  game.Run("click obj_int_dialog_ho_button\n settle");
  const Value bar = game.Run("state")["inventory"];
  EXPECT_TRUE(std::ranges::count(bar.items(), Value("inv_fuchsiaext")) == 1) << bar.Dump();
}

}  // namespace
}  // namespace ashenveil
