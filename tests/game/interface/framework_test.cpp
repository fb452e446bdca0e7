/*
 * Checks how frames are measured and how the interface shows, adds and moves its widgets. The
 * sizing test works on plain values; the others use Hud, where a test that needs a level jumps
 * there itself.
 */
#include "game/interface/interface.h"
#include "game/shell/frame_grid.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {
namespace {

TEST(GridSizing, AddsTheBorderBeforeClampingAndIgnoresZeroes) {
  const GridSizing sizing{.fixed = {500, 0}, .border = {0, 80}, .min = {0, 100}, .max = {0, 200}};
  // The fixed width replaces 30, and a zero limit leaves it alone. The height is 10 + 80 = 90,
  // raised to 100; below, 50 + 80 = 130 fits and 150 + 80 = 230 is cut to 200.
  EXPECT_EQ(GetParamsForGrid(sizing, {30, 10}), Vec(500, 100));
  EXPECT_EQ(GetParamsForGrid(sizing, {900, 50}), Vec(500, 130));
  EXPECT_EQ(GetParamsForGrid(sizing, {900, 150}), Vec(500, 200));
  EXPECT_EQ(GetParamsForGrid({}, {900, 150}), Vec(900, 150));
}

class Hud : public testing::Test {
 protected:
  Interface& hud() { return game.session().interface; }
  TestGame game{TestLevels()};
};

TEST_F(Hud, AFrameKeepsRoomForItsCornersAndCarriesItsAnchors) {
  const Obj frame = game.scene().Create("grd_box", Kind::kGrid);
  const Obj anchor = game.scene().Create("pnt_box_rgt_top", Kind::kHolder);
  // A height of 10 is raised to 40 + 40 + 20 = 100, two corners and a middle, while 301 is wide
  // enough. The frame is centred, so its right top anchor lies at 150.5, -50.
  FrameGridSet(game.scene(), "box", {.size = {301, 10}, .corner = {40, 40}, .mid = {20, 20}});
  EXPECT_EQ(frame.props().input_rect, (Rect{-150.5, -50, 301, 100}));
  EXPECT_EQ(anchor.pos(), Vec(150.5, -50));
}

TEST_F(Hud, OperationsOnWidgetsThatTheMenuLacksChangeNothing) {
  game.Run("jump level get_coin\n call common.LevelSwitch(\"menu\")\n settle");
  hud().InventoryItemAdd("inv_coin");
  hud().InventoryAutoHideSave();
  // The getter answers true although the saved flag stays false, so the save above wrote nothing.
  EXPECT_TRUE(hud().InventoryAutoHideGet());
  EXPECT_FALSE(game.session().kx_global.inventory_autohide);
  EXPECT_EQ(hud().GetCurrentComplexInv(), "");
}

TEST_F(Hud, TheLoadingWidgetCanBeAdded) {
  game.session().interface.WidgetAdd(InterfaceWidget_Loading);
  EXPECT_EQ(game.scene()["int_loading_impl"].parent(), "int_loading");
}

TEST_F(Hud, TheLastVisibilityRequestWins) {
  game.Run("jump level get_coin");
  hud().WidgetSetVisible(InterfaceWidget_Inventory, false, true);
  game.Run("wait 0.2");
  // Asked for 0.2 s after the hide, which must not finish later and win.
  hud().WidgetSetVisible(InterfaceWidget_Inventory, true);
  game.Run("wait 1");
  EXPECT_TRUE(game.scene()["int_inventory"].visible());
  EXPECT_EQ(game.scene()["int_inventory"].alp(), 1);
}

TEST_F(Hud, ThePauseOverlayEscapesAHudWithoutInput) {
  game.Run("jump level get_coin");
  // The overlay moves out from under the interface root while input is off, and back once it is
  // on.
  hud().InterfaceSetInput(false);
  EXPECT_FALSE(game.scene()["int_pause"].IsUnder(kx_interface_internal));
  EXPECT_TRUE(game.scene()["int_pause"].InLiveTree());
  hud().InterfaceSetInput(true);
  EXPECT_TRUE(game.scene()["int_pause"].IsUnder(kx_interface_internal));
}

}  // namespace
}  // namespace ashenveil
