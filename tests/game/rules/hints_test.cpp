/*
 * Checks what the hint button points at, what it costs and how the search behind it picks the next
 * event. The tests bring the chapter to a given event, press the button and look for the pointers
 * it leaves. Those pointers fade within seconds, so they have to be read soon after the press. A
 * complex item, opened from the inventory, is tried as one more place that hints lead into.
 */
#include "game/rules/hints.h"
#include "game/interface/interface.h"
#include "game/rules/complex_items.h"
#include "game/rules/hint_effects.h"
#include "game/rules/smart_hints.h"
#include "tests/game/rules/rules_fixture.h"

namespace ashenveil {
namespace {

class HintsTest : public RulesTest {
 protected:
  // The reload time is set to zero first, so a hint spent earlier in the test does not hold this
  // one back. The wait after the click is short because the pointers do not last.
  void PressHint() {
    session().interface.ButtonHintReload(0);
    game.Run("wait 1.5\n click int_button_hint\n wait 0.2");
  }
  bool Points(const std::string& target) { return session().hint_effects.IsPointingAt(target); }
  bool Spent() { return session().interface.ButtonHintGetTime() > 0; }
};

// A hint at something to take or use costs a charge. One that merely shows the way, by a gate or
// by the dialog about another room, is free.
TEST_F(HintsTest, LeadsThroughTheChapterAndChargesOnlyForTargets) {
  StartAt("get_coin");
  PressHint();
  EXPECT_TRUE(Points("spr_yard_coin"));
  EXPECT_TRUE(Spent());
  game.Run("wait 3");
  EXPECT_FALSE(Get("obj_hint_spr_yard_coin").Exists());

  game.Run("click spr_yard_coin\n settle");
  PressHint();
  EXPECT_TRUE(Points("gzz_yard_chest"));
  EXPECT_FALSE(Spent());

  game.Run("click gzz_yard_chest\n settle");
  PressHint();
  // The pointer hangs in the close-up itself, so it moves and goes with it.
  EXPECT_EQ(Get("obj_hint_spr_chest_key").parent(), "zz_chest");

  game.Run("click spr_chest_key\n settle");
  PressHint();
  // The key is needed in another room, so the hint closes the close-up and offers to go there. The
  // click on the middle of the screen below accepts, and the player lands in rm_shed.
  EXPECT_EQ(session().hint_effects.dialog, "use_key");
  EXPECT_FALSE(session().navigation.IsInSubRoom());
  EXPECT_FALSE(Spent());

  game.Run("wait 1\n click 512,384\n settle");
  ASSERT_EQ(session().room.GetCurrent(), "rm_shed");
  const int chimes = game.sounds().TimesPlayed("aud_hint");
  PressHint();
  EXPECT_TRUE(Points("inv_key"));
  EXPECT_TRUE(Points("gfx_shed_key_zone"));
  // A use has two pointers, one on the item and one on its place, but they share one chime.
  EXPECT_EQ(game.sounds().TimesPlayed("aud_hint"), chimes + 1);
}

// The coin is left lying in the yard here. While the chest holds a key, the hint stays inside.
// Once it is empty, the nearest thing to do is outside, so the close button is shown instead of
// the dialog.
TEST_F(HintsTest, PrefersTheOpenCloseUpAndThenPointsOutOfIt) {
  StartAt("get_coin");
  game.Run("click gzz_yard_chest\n settle");
  PressHint();
  EXPECT_TRUE(Points("spr_chest_key"));

  game.Run("click spr_chest_key\n settle");
  PressHint();
  EXPECT_TRUE(Points(kFrameCloseButton));
}

TEST_F(HintsTest, HardcoreModeGetsNone) {
  StartAt("get_coin");
  session().kx_global.gamemode = GameMode::kHardcore;
  game.Run("call common_impl.ButtonHint_Click(true)\n settle");
  EXPECT_TRUE(session().interface.DialogWaitsForPlayer());
  EXPECT_EQ(game.sounds().TimesPlayed("aud_hint"), 0);
}

// The new gates close a ring: lane to yard, yard to shed, shed to lane. From the lane the search
// has to pass through the yard to find use_key in the shed.
TEST_F(HintsTest, WideSearchFollowsOpenGatesAndSurvivesALoop) {
  StartAt("use_key");
  AddZone("rm_lane", "", {});
  AddZone("grm_shed_lane", "rm_shed", {});
  AddZone("grm_lane_yard", "rm_lane", {});
  const SmartHints& search = session().smart_hints;
  EXPECT_EQ(search.SmartHint_GetNearestPrg_Full("rm_lane"), "use_key");

  // With the key no longer draggable no event is left to find, so the search goes round the whole
  // ring and has to stop by itself with nothing.
  Get("inv_key").SetDrag(false);
  EXPECT_EQ(search.SmartHint_GetNearestPrg_Full("rm_lane"), std::nullopt);
}

// The coin opens like a locket, and the key is needed inside it.
class ComplexItemTest : public HintsTest {
 protected:
  void Extend(Session& loading) override {
    auto& events = loading.level.progress_names;
    // It goes in before the last event, so the chapter still ends with the same one.
    events.insert(events.end() - 1, "use_key_coin");
    loading.progress.AddHint(
        "use_key_coin", {.type = HintType::kUse,
                         .room = kComplexRoom,
                         .zz = "inv_complex_coin",
                         .zz_gate = "inv_coin",
                         .use_place = "gfx_coin_key_zone",
                         .inv_obj = "inv_key",
                         .run = [&loading] { loading.progress.SetEventDone("use_key_coin"); }});
  }
};

TEST_F(ComplexItemTest, PlusLightsUpAndTheHintLeadsInside) {
  StartAt("get_key");
  AddZone("inv_complex_coin", "", {});
  AddZone("gfx_coin_key_zone", "inv_complex_coin", {});
  const Obj plus = game.scene().Create("spr_coin_plus", Kind::kSprite, "inv_coin").SetInput(false);
  // The coin has to react to a press by opening, so dragging is switched off.
  Get("inv_coin").SetDrag(false).OnDown([this] {
    session().complex_items.ShowComplexItem("coin");
  });
  // The key is not in the bar yet, so nothing can be done inside the coin and its plus is the dull
  // one.
  game.Run("call interface.CheckInvPlus()");
  EXPECT_THAT(plus.props().res, testing::EndsWith("/plus_na"));

  game.Run("click gzz_yard_chest\n settle\n click spr_chest_key\n settle");
  game.Run("call interface.CheckInvPlus()");
  EXPECT_THAT(plus.props().res, testing::EndsWith("/plus"));
  PressHint();
  // The place of use is inside the coin, so the hint shows the coin first, as it would a gate, and
  // the zone after it is opened.
  EXPECT_TRUE(Points("inv_coin"));

  game.Run("click inv_coin\n settle");
  PressHint();
  EXPECT_TRUE(Points("gfx_coin_key_zone"));
  game.Run("drag inv_key gfx_coin_key_zone");
  EXPECT_TRUE(Done("use_key_coin"));
}

TEST(PlusMarkerTest, HardcoreModeHidesItAndItsSparkles) {
  TestGame game;
  game.Run("jump level use_metalrod");
  // Hardcore comes first, so the casual round also shows that the marker and its sparkles return.
  for (const auto& [mode, shown] : {std::pair{"hardcore", false}, {"casual", true}}) {
    game.Run(std::string("call common.UpdateGameMode(\"") + mode + "\")");
    EXPECT_EQ(game.scene()["spr_brokenram_plus"].visible(), shown);
    EXPECT_EQ(game.scene()["fx_brokenram_plus"].visible(), shown);
  }
}

}  // namespace
}  // namespace ashenveil
