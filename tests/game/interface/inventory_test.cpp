/*
 * Drives the inventory bar through scripted input in a simulated game and reads the result back
 * from scene objects, played sounds and progress events. The shared fixture begins in the shed
 * with two items held, and tests add further blocks by name as they need them. Simulated time
 * moves on through the waits in the scripts, so the seconds given there are part of what is
 * checked. A second fixture extends the levels with a container item before the game is built, and
 * hands that item over only after the base set-up has jumped to the shed.
 */
#include "game/interface/inventory/inventory.h"

#include "game/interface/interface.h"
#include "game/rules/complex_items.h"
#include "game/rules/cursors.h"
#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;

// Centred on the origin, so a block's position is the middle of its area: one placed at (400, 200)
// reaches from 370 to 430 across and from 170 to 230 down.
constexpr Rect kIcon{-30, -30, 60, 60};

class Bar : public testing::Test {
 protected:
  // TEST_F builds its fixture without arguments, hence the default. The extension goes into the
  // levels here, before SetUp runs the first script.
  explicit Bar(std::function<void(Session&)> extend = {}) : game(TestLevels(std::move(extend))) {}

  void SetUp() override { game.Run("jump level use_key"); }  // in the shed, with coin and key

  Interface& hud() { return game.session().interface; }
  Inventory& bar() { return *hud().Find<Inventory>(); }
  Obj At(const std::string& name) { return game.scene()[name]; }
  // Y grows downwards: the bar is fully up at exactly SHOW_POS_Y and out of sight once this
  // exceeds kFieldHeight.
  double BarY() { return At("int_inventory_impl").pos().y; }
  // The positions must match exactly, so an item in flight or on the pointer does not count; let
  // the game settle before asking.
  bool IsInSlot(const std::string& item) { return At(item).ScreenPos() == bar().SlotOf(item); }

  // The object is created before the bar is told its name, and no source is given for it to fly
  // from.
  void Give(const std::string& item) {
    AddBlock(game.session(), item, "", kIcon);
    hud().InventoryItemAdd(item);
  }
  // Returns the new object's name so that the call can stand directly as the source argument of
  // InventoryItemAdd.
  std::string Lying(const std::string& name) {
    return AddBlock(game.session(), name, "rm_shed", kIcon).SetPos({400, 200}).name();
  }

  TestGame game;
};

TEST_F(Bar, APickUpFliesIntoItsSlotAndComesBackSilentlyAfterARestart) {
  game.Run("jump level get_coin\n click spr_yard_coin\n wait 0.2");
  EXPECT_FALSE(At("sub_int_inventory_coin").visible());
  // In flight the sprite hangs under the transporter and no longer in the yard, while the picture
  // in the slot stays hidden until the landing.
  EXPECT_TRUE(At("spr_yard_coin").IsUnder(kx_interface_transporter));
  game.Run("settle");
  EXPECT_TRUE(At("sub_int_inventory_coin").visible());
  EXPECT_FALSE(At("spr_yard_coin").Exists());

  game.Restart();
  game.Run("resume level");
  EXPECT_TRUE(IsInSlot("inv_coin"));
  EXPECT_EQ(BarY(), SHOW_POS_Y);
  EXPECT_EQ(game.sounds().TimesPlayed("aud_get_inv_sfx"), 0);
}

TEST_F(Bar, APickUpLeavesTheShadowItLayOnBehindAndTheShadowGoes) {
  game.Run("jump level get_coin");
  // The shadow is a child of the coin and would travel along with it if it were not removed. Its
  // input is off so that the click reaches the coin.
  AddBlock(game.session(), "spr_yard_coin_contact", "spr_yard_coin", kIcon).SetInput(false);
  game.Run("click spr_yard_coin\n wait 0.2");
  EXPECT_TRUE(At("spr_yard_coin").IsUnder(kx_interface_transporter));
  EXPECT_FALSE(At("spr_yard_coin_contact").Exists());
}

TEST_F(Bar, AWrongDropFliesBackAndARightOneUsesTheItemUp) {
  // Nothing at this point accepts the key, so the drop counts as wrong and sounds exactly once.
  game.Run("drag inv_key 300,200\n settle");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_wrong_apply"), 1);
  EXPECT_TRUE(IsInSlot("inv_key"));

  game.Run("drag inv_key gfx_shed_key_zone\n settle");
  EXPECT_FALSE(bar().Contains("inv_key"));
  EXPECT_FALSE(At("hub_int_inventory_key").Exists());
  // The item that was on the pointer is gone by now, and the cursor must not be left at
  // CURSOR_NULL.
  EXPECT_NE(game.engine().display.cursor(), CURSOR_NULL);
}

TEST_F(Bar, AClickedItemStaysOnThePointerUntilTheNextClick) {
  // Press and release happen on the slot itself, which picks the item up and must not count as a
  // wrong drop.
  game.Run("click inv_key\n move 500,300\n wait 0.3");
  EXPECT_EQ(At("inv_key").ScreenPos(), Vec(500, 300));
  EXPECT_EQ(game.sounds().TimesPlayed("aud_wrong_apply"), 0);
  // This point lies on the key's zone, so the second click applies the key without any drag.
  game.Run("click 600,340");
  EXPECT_TRUE(game.session().progress.IsEventDone("use_key"));
}

// On the pointer an item is held in the glove, tilted, over its shadow, and its middle stays the
// pointer's hot spot; set down or used up, it leaves neither behind.
TEST_F(Bar, ACarriedItemIsHeldInTheGloveOverItsShadow) {
  // Both handles are taken before the key is picked up and serve for two carries, with the objects
  // gone in between, so each check looks at the present state.
  const Obj hand = game.scene().Maybe("spr_int_inventory_key_held_hand");
  const Obj shadow = game.scene().Maybe("spr_int_inventory_key_held_shadow");
  game.Run("down inv_key\n move 500,300\n wait 0.3");
  ASSERT_TRUE(hand.InLiveTree());
  ASSERT_TRUE(shadow.InLiveTree());
  EXPECT_EQ(At("inv_key").ScreenPos(), Vec(500, 300));
  EXPECT_NE(At("inv_key").ang(), 0);
  EXPECT_EQ(shadow.ang(), At("inv_key").ang());
  EXPECT_GT(shadow.ScreenPos().y, 300);
  EXPECT_EQ(shadow.props().color, (Color{0, 0, 0}));
  EXPECT_LT(shadow.pos_z(), At("inv_key").pos_z());
  EXPECT_GT(hand.pos_z(), At("inv_key").pos_z());
  // The glove is drawn above the item yet must let input through: picking at the glove's own
  // position finds the key.
  EXPECT_EQ(game.scene().PickAt(hand.ScreenPos()), "inv_key");

  game.Run("up 300,200\n settle");
  EXPECT_TRUE(IsInSlot("inv_key"));
  EXPECT_FALSE(hand.Exists());
  EXPECT_FALSE(shadow.Exists());
  EXPECT_EQ(At("inv_key").ang(), 0);

  // The first carry ended with a flight back; this one ends with the item used up, which has to
  // clear glove and shadow too.
  game.Run("down inv_key\n move 500,300\n wait 0.3");
  EXPECT_TRUE(hand.InLiveTree());
  game.Run("move gfx_shed_key_zone\n up gfx_shed_key_zone\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("use_key"));
  EXPECT_FALSE(hand.Exists());
  EXPECT_FALSE(shadow.Exists());
}

TEST_F(Bar, PagesOneItemAtATimeAndClosesGapsFromTheLeft) {
  for (const char* item : {"inv_a", "inv_b", "inv_c", "inv_d", "inv_e", "inv_f"}) Give(item);
  game.Run("wait 0.5");
  // Eight items stand in the order coin, key, a to f, and six fit. The newest end is in view, so a
  // is at x 0, key is faded out and there is nothing further right.
  EXPECT_EQ(At("hub_int_inventory_a").pos().x, 0);
  EXPECT_EQ(At("hub_int_inventory_key").alp(), 0);
  EXPECT_FALSE(At("obj_int_inventory_btn_right").input());

  // The second click falls into the move.
  game.Run("click obj_int_inventory_btn_left\n click obj_int_inventory_btn_left\n wait 0.5");
  // Two clicks moved the row by one place only: key to e are now in view and f is out.
  EXPECT_EQ(At("hub_int_inventory_key").pos().x, 0);
  EXPECT_EQ(At("hub_int_inventory_f").alp(), 0);

  // Without b seven items are left. The gap is filled from the left, so coin slides in at x 0 and
  // f is still waiting on the right.
  hud().InventoryItemRemove("inv_b");
  game.Run("wait 0.5");
  EXPECT_EQ(At("hub_int_inventory_coin").pos().x, 0);
  EXPECT_FALSE(At("obj_int_inventory_btn_left").input());
  EXPECT_TRUE(At("obj_int_inventory_btn_right").input());
}

TEST_F(Bar, EachPartInTheAirKeepsItsOwnCallback) {
  AddBlock(game.session(), "inv_masks", "", kIcon);
  std::vector<int> still_flying;
  // Records how many parts are still flying at the moment a callback runs. The result is
  // dereferenced, so the entry must exist even when the last part has landed.
  const auto count = [&] { still_flying.push_back(*bar().InventoryItemAddFly("inv_masks")); };
  hud().InventoryItemAdd("inv_masks", Lying("spr_shed_mask1"), count);
  hud().InventoryItemAdd("inv_masks", "spr_shed_mask1", count);  // the same one again
  game.Run("wait 0.2");
  hud().InventoryItemAdd("inv_masks", Lying("spr_shed_mask2"), count);
  // An addition without a source has no flight and no callback, and it must not switch on the
  // item's input while a mask is still in the air.
  hud().InventoryItemAdd("inv_masks");
  game.Run("wait 0.4");
  EXPECT_FALSE(At("hub_int_inventory_masks").input());
  game.Run("settle");
  // The first landing leaves one mask in flight and the second leaves none. The repeated addition
  // of the first mask adds no third entry.
  EXPECT_THAT(still_flying, ElementsAre(1, 0));
  EXPECT_TRUE(At("hub_int_inventory_masks").input());
}

TEST_F(Bar, HidesItselfAfterTenSecondsAndAfterALanding) {
  hud().InventoryAutoHideSet(true);
  game.Run("click 150,750\n wait 1");
  EXPECT_GT(BarY(), kFieldHeight);

  game.Run("click 512,755\n wait 10.3");
  // Still up 10.3 seconds after the click and gone after 11.1: the ten seconds' stay plus the
  // bar's own movement.
  EXPECT_EQ(BarY(), SHOW_POS_Y);
  game.Run("wait 0.8");
  EXPECT_GT(BarY(), kFieldHeight);

  hud().InventoryItemAdd("inv_coin", Lying("spr_shed_coin"));
  // The bar rises by itself for the arrival and is gone 1.2 seconds after the start, without the
  // ten seconds that follow a click.
  game.Run("wait 0.5");
  EXPECT_EQ(BarY(), SHOW_POS_Y);
  game.Run("wait 0.7");
  EXPECT_GT(BarY(), kFieldHeight);
}

// The task button rides on the bar's corner, and opens the bar while the pointer is on it. Rising,
// it slides away from a pointer that stays put on the bar.
TEST_F(Bar, RisesToTheTopAndListensUnderAPointerThatItsTaskButtonSlidesAwayFrom) {
  hud().InventoryAutoHideSet(true);
  At("int_button_task").SetEnabled(true);
  game.Run("click 150,750\n wait 1");
  ASSERT_GT(BarY(), kFieldHeight);

  game.Run("click 867,747\n wait 2");
  EXPECT_EQ(BarY(), SHOW_POS_Y);
  // The pointer has not moved since the click, so the bar has to start listening without a fresh
  // pointer movement.
  EXPECT_TRUE(At("spr_int_inventory").input());
  game.Run("click spr_int_inventory\n wait 1");
  EXPECT_GT(BarY(), kFieldHeight);
}

TEST_F(Bar, AHintAtAnItemDoesNotCloseASelfHidingBar) {
  hud().InventoryAutoHideSet(true);
  game.Run("call common_impl.HintShowAnm(\"inv_key\")\n wait 2");
  // Elsewhere one second is enough for the bar to sink, so after two a bar closed by the hint
  // would be out of sight.
  EXPECT_EQ(BarY(), SHOW_POS_Y);
}

TEST_F(Bar, AnItemTakenAwayInMidFlightDoesNotHoldTheBarOpen) {
  hud().InventoryAutoHideSet(true);
  // The item is removed before it lands, so its callback must not run at all.
  hud().InventoryItemAdd("inv_coin", Lying("spr_shed_coin"), [] { ADD_FAILURE(); });
  hud().InventoryItemRemove("inv_coin");
  // There is no settle after the wrong drop, so the key is taken away while it is on its way back
  // to the slot.
  game.Run("drag inv_key 300,200");
  hud().InventoryItemRemove("inv_key");
  game.Run("wait 2");
  EXPECT_GT(BarY(), kFieldHeight);
}

// A purse, inside which the coin must be used before the gem may leave with the player.
void AddPurse(Session& session) {
  const Obj purse = AddBlock(session, "inv_purse", "", kIcon);
  purse.OnDown([&session] { session.complex_items.ShowComplexItem("purse"); });
  AddBlock(session, "inv_gem", "", kIcon);
  // Centred as well, so the frame's upper edge lies 230 above the object's position.
  AddBlock(session, "inv_complex_purse", "", Rect::Around({}, {660, 460}));
  AddBlock(session, "gfx_purse_coin_zone", "inv_complex_purse", kIcon);
  AddBlock(session, "spr_purse_gem", "inv_complex_purse", kIcon).SetX(200);

  // Fills in what both steps share: they lie inside the purse's view and are reached through the
  // purse item. The record comes by value, so the caller's temporary can be completed here.
  const auto add = [&](const std::string& event, HintRecord record) {
    record.room = kComplexRoom;
    record.zz = "inv_complex_purse";
    record.zz_gate = "inv_purse";
    session.level.progress_names.push_back(event);
    session.progress.AddHint(event, record);
  };
  add("use_coin", {.type = HintType::kUse,
                   .use_place = "gfx_purse_coin_zone",
                   .inv_obj = "inv_coin",
                   .run = [&session] { session.progress.SetEventDone("use_coin"); }});
  // The gem sets off from a sprite inside the purse's view, so it is added before the purse is
  // removed and closed.
  add("get_gem", {.type = HintType::kGet, .get_obj = "spr_purse_gem", .run = [&session] {
                    session.progress.SetEventDone("get_gem");
                    session.interface.InventoryItemAdd("inv_gem", "spr_purse_gem");
                    session.interface.InventoryItemRemove("inv_purse");
                    session.complex_items.HideComplexItem();
                  }});
}

class Purse : public Bar {
 protected:
  Purse() : Bar(AddPurse) {}

  void SetUp() override {
    Bar::SetUp();
    hud().InventoryItemAdd("inv_purse");
  }
};

TEST_F(Purse, EveryCloseControlWorksOnceItHasOpened) {
  std::vector<HookEvent> heard;
  for (HookEvent event : {HookEvent::kOpenAfter, HookEvent::kCloseAfter}) {
    // The event is captured by value because the loop variable changes; the list is shared by
    // reference so that the order of both hooks shows.
    game.session().navigation.ZRMeventAdd(event, "inv_complex_purse",
                                          [&heard, event] { heard.push_back(event); });
  }
  for (const std::string control :
       {"btn_int_complex_inv_impl_close", "obj_int_complex_inv_impl_exit", "60,300", "inv_purse"}) {
    SCOPED_TRACE(control);
    heard.clear();
    // The click at 60,300 comes while the purse is still opening and must be ignored, although the
    // same point closes it later.
    game.Run("click inv_purse\n click 60,300\n settle");
    EXPECT_EQ(hud().GetCurrentComplexInv(), "inv_complex_purse");
    // Still in its slot, where a press closes it, but as a ghost of itself.
    EXPECT_GT(At("inv_purse").alp(), 0);
    EXPECT_LT(At("inv_purse").alp(), 0.5);
    game.Run("click " + control + "\n settle");
    EXPECT_THAT(heard, ElementsAre(HookEvent::kOpenAfter, HookEvent::kCloseAfter));
    EXPECT_EQ(At("inv_purse").alp(), 1);
    // The coin has not been used, so closing the purse must leave the gem inside.
    EXPECT_TRUE(At("spr_purse_gem").IsUnder("inv_complex_purse"));
  }
}

TEST_F(Purse, ClosingItWithOnlyPickUpsLeftHandsThemOver) {
  // With the coin used, picking up the gem is the only step left, and closing the purse carries it
  // out for the player.
  game.Run("click inv_purse\n settle\n drag inv_coin gfx_purse_coin_zone\n settle");
  game.Run("click btn_int_complex_inv_impl_close\n settle");
  EXPECT_TRUE(bar().Contains("inv_gem"));
  EXPECT_FALSE(bar().Contains("inv_purse"));
  EXPECT_FALSE(At("inv_complex_purse").InLiveTree());
  game.Run("click grm_shed_yard");  // nothing is left in the way
}

// The news of a task waits while the purse is open. Asked for, the note finds room above the
// purse, since beside the task button it would lie over the purse's frame.
TEST_F(Purse, ANewTaskWaitsForTheOpenPurseAndKeepsOffItWhenAskedFor) {
  const Obj note = At("obj_int_dialog_task");
  // Kept from before the purse opens, because the note moves away from it and must return here in
  // the end.
  const Vec home = note.pos();
  game.Run("click inv_purse\n settle");
  hud().SetTask("leveltask_1");
  game.Run("wait 1");
  EXPECT_EQ(note.alp(), 0);
  game.Run("click obj_int_button_task\n wait 1");
  ASSERT_EQ(note.alp(), 1);
  EXPECT_EQ(At("txt_int_dialog_task_header").ShownText(), "A new task");
  // The note reaches from 0 to 346 across and from -56 to 56 down in its own coordinates; these
  // are its corners and the middle of its lower edge.
  for (const Vec corner : {Vec{0, -56}, Vec{346, -56}, Vec{0, 56}, Vec{346, 56}, Vec{173, 56}}) {
    const Vec at = note.ToScreen(corner);
    EXPECT_FALSE(At("inv_complex_purse").Covers(at)) << at.x << "," << at.y;
    EXPECT_FALSE(At("btn_int_complex_inv_impl_close").Covers(at)) << at.x << "," << at.y;
  }
  // The purse is 460 high around its position, so its upper edge is 230 above that, and the note's
  // lower edge must be higher still.
  EXPECT_LT(note.ToScreen({0, 56}).y, At("inv_complex_purse").ScreenPos().y - 230);
  game.Run("click btn_int_complex_inv_impl_close\n settle");
  EXPECT_EQ(note.pos(), home);
}

}  // namespace
}  // namespace ashenveil
