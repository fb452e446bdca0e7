/*
 * Plays the hidden-object room ho_pharmacyhoext by scripted clicks and compares what the list, the
 * scene and the saved state say of it. A found thing is clicked once to turn into a part, whose
 * object has the suffix _f, and the part is clicked in turn to fly to its petal on the chart. The
 * record of win_pharmacyhoext keeps this progress, and the reload tests check that the room comes
 * back from it after a restart. With the eleven parts placed, one last thing, lll, wins the room.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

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
  // Resuming may or may not land in the room, so it is entered only when the current room is
  // another one.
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
  // Asks the session anew at each call, so a read after Reload follows the restarted game.
  const Value& State() { return game.session().progress.RecordOf("win_pharmacyhoext")->state; }

  TestGame game;
};

// The thing becomes its part at once on the list; the part can be taken once it has come.
TEST_F(PharmacyExtTest, AFoundThingWaitsAsItsPartAcrossAReload) {
  game.Run("jump levelext use_wicketkeyext");
  Enter();
  EXPECT_EQ(Line(4), "Green Quill");
  // Only 0.1 is waited: the list already names the part while the part itself does not take a
  // click yet.
  game.Run("click spr_pharmacyhoext_ddd\n wait 0.1");
  EXPECT_EQ(Line(4), "Flower Stalk");
  EXPECT_FALSE(game.scene()["spr_pharmacyhoext_ddd_f"].input());
  game.Run("settle");
  EXPECT_TRUE(Takes("spr_pharmacyhoext_ddd_f"));
  // 1 stands for a part that waits to be taken; taking it sets 0.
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

// A part lies small and turned where its thing lay; on its way to the chart it rights itself and
// grows, and it reaches its place as the chart's own part has it.
TEST_F(PharmacyExtTest, APartRightsItselfAndGrowsOnItsWayToTheChart) {
  game.Run("jump levelext use_wicketkeyext");
  Enter();
  for (const auto& [key, petal] :
       {std::pair{"ddd", "1"}, std::pair{"aaa", "11"}, std::pair{"kkk", "8"}}) {
    SCOPED_TRACE(key);
    const std::string part = std::string("spr_pharmacyhoext_") + key + "_f";
    game.Run(std::string("click spr_pharmacyhoext_") + key + "\n settle");
    const Obj lying = game.scene()[part];
    const Obj place = game.scene()[std::string("spr_pharmacyhoext_") + petal];
    // An Obj reads the live scene, so the starting angle and scale are copied before the click
    // sets the part moving.
    const double from_ang = lying.ang();
    const double from_scale = lying.scale().x;
    const double to_ang = place.ang();
    ASSERT_LT(from_scale, 0.8);
    ASSERT_GT(std::abs(from_ang - to_ang), 0.5);
    // Time is distance over 2000: a part 1000 away flies for 0.5, is looked at after 0.25, and
    // again after a further 0.5, when it must have arrived.
    const double flight =
        std::hypot(place.pos().x - lying.pos().x, place.pos().y - lying.pos().y) / 2000;
    game.Run("click " + part + "\n wait " + std::to_string(flight / 2));
    EXPECT_GT(lying.scale().x, from_scale);
    EXPECT_LT(lying.scale().x, place.scale().x);
    EXPECT_LT(std::abs(lying.ang() - to_ang), std::abs(from_ang - to_ang));
    EXPECT_GT(std::abs(lying.ang() - to_ang), 0.01);
    game.Run("wait " + std::to_string(flight));
    EXPECT_NEAR(lying.ang(), to_ang, 1e-6);
    EXPECT_NEAR(lying.scale().x, place.scale().x, 1e-6);
    game.Run("settle");
  }
}

// Once the chart's flower is whole, the fuchsia stands ready to be found on every entry.
TEST_F(PharmacyExtTest, TheFinishedFlowerGivesWayToTheFuchsiaAfterAReload) {
  game.Run("jump levelext use_wicketkeyext");
  Enter();
  for (const std::string key :
       {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk"}) {
    // The thing is settled before its part is clicked, since a part takes no input until it has
    // come.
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
