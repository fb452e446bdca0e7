#include "game/shell/messages.h"
#include "tests/game/interface/dialog_fixture.h"

namespace ashenveil {
namespace {

using CompletionDialogTest = DialogFixture;

TEST_F(CompletionDialogTest, IsDismissedOnceAndOnlyAfterItHasPoppedUp) {
  int dismissals = 0;
  const Subscription listening =
      game.engine().bus.Subscribe(Event_DialogHo_Hide, [&](const Value&) { ++dismissals; });
  const Vec coin = Get("spr_yard_coin").ScreenCentre();
  const Obj reward = game.scene().Create("spr_yard_win", Kind::kSprite).Disable();

  hud().DialogHoShow();
  Hammer(coin, 0.5);
  EXPECT_EQ(dismissals, 0);
  EXPECT_TRUE(reward.visible() && reward.IsUnder("int_dialog_ho"));

  Hammer(coin, 0.5);
  game.Run("settle");
  EXPECT_EQ(dismissals, 1);
  EXPECT_TRUE(SceneTakesClicks());
}

// The plate lies low, over the list bar, and leaves the finished scene above it in sight; its
// reward and its button are on it. The bar of items waits out of sight beneath it.
TEST_F(CompletionDialogTest, LeavesTheSceneInSightAndCarriesItsRewardAndButton) {
  const Obj reward = game.scene().Create("spr_yard_win", Kind::kSprite).Disable();
  hud().DialogHoShow();
  game.Run("wait 1");
  const Obj plate = Get("spr_int_dialog_ho");
  const Rect box = plate.DrawBounds();
  const Vec top_left = plate.ToScreen({box.x, box.y});
  const Vec bottom_right = plate.ToScreen({box.x + box.w, box.y + box.h});
  EXPECT_GT(top_left.y, 768 * 0.7);
  EXPECT_LT(bottom_right.x - top_left.x, 1024 * 0.6);
  for (const Vec scene_spot : {Vec{512, 300}, Vec{200, 200}, Vec{800, 450}}) {
    EXPECT_FALSE(plate.Covers(scene_spot)) << scene_spot.x << "," << scene_spot.y;
  }
  EXPECT_TRUE(plate.Covers(Get("obj_int_dialog_ho_button").ScreenPos()));
  EXPECT_TRUE(plate.Covers(reward.ScreenPos()));
  EXPECT_EQ(Get("int_inventory").alp(), 0);

  game.Run("click obj_int_dialog_ho_button\n settle");
  EXPECT_FALSE(Get("int_dialog_ho").visible());
  EXPECT_EQ(Get("int_inventory").alp(), 1);
  EXPECT_TRUE(SceneTakesClicks());
}

}  // namespace
}  // namespace ashenveil
