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

}  // namespace
}  // namespace ashenveil
