// The casket button, the deploy view and the providence button.

#include "game/interface/cube/cube.h"
#include "game/interface/interface.h"
#include "game/rules/gates.h"
#include "game/rules/hint_effects.h"
#include "game/shell/event_queue.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"
#include "tests/game/interface/bare_room.h"

namespace ashenveil {
namespace {

constexpr Rect kThing{-30, -30, 60, 60};
// The main chapter's casket.
constexpr char kCasketItem[] = "inv_casket";
constexpr char kCasketRoom[] = "mg_casket";

// A slot that takes the yard's coin, which frees a spring to click.
class CasketRoom : public Place {
 public:
  using Place::Place;

  void Init() override {
    // The holder comes first because the blocks below name it as their parent.
    scene.Create(name(), Kind::kHolder);
    scene.Create(kCasketItem, Kind::kHolder).SetInputRect(kThing);
    const std::string gate = "grm_casket_shed";
    // The gate's name is copied into the handler, since the local string is gone when Init
    // returns.
    AddBlock(session, gate, name(), kThing).SetPos({800, 500}).OnDown([this, gate] {
      session.gates.Gate_MDown(gate);
    });
    // Only this zone accepts input from the start. Using the coin switches the spring on, while
    // nothing in this room switches on the win.
    AddStep("use_coin", {300, 300}, {.type = HintType::kUse, .inv_obj = "inv_coin"});
    AddStep("clk_spring", {500, 300}, {}).SetInput(false).OnDown([this] { Happen("clk_spring"); });
    AddStep("win_casket", {700, 300}, {.type = HintType::kWin}).SetInput(false);
    session.queue.AddSubscriber("use_coin", [this] { scene["gfx_clk_spring"].SetInput(true); });
  }

 private:
  // Turns an event into a zone and a hint: "clk_spring" gets the zone "gfx_clk_spring" in this
  // room. The hint itself is filed under the shed and reached through the casket item.
  Obj AddStep(const std::string& event, Vec at, HintRecord hint) {
    hint.room = "rm_shed";
    hint.zz = name();
    hint.zz_gate = kCasketItem;
    hint.use_place = "gfx_" + event;
    hint.run = [this, event] { Happen(event); };
    session.progress.AddHint(event, hint);
    return AddBlock(session, hint.use_place, name(), kThing).SetPos(at);
  }

  // The event is marked as done before the handlers are called, so a subscriber already finds the
  // new progress.
  void Happen(const std::string& event) {
    session.progress.SetEventDone(event);
    session.queue.CallEventHandler(event);
  }
};

class Casket : public testing::Test {
 protected:
  void SetUp() override {
    // The casket item is in the bar before the button is added, and the level's loaded event is
    // raised after both.
    game.Run(R"(jump level use_key
                call interface.InventoryItemAdd("inv_casket")
                call interface.CubeAdd()
                call common.CallEventHandler("LevelLoaded"))");
    Enter(game, "rm_yard");
  }

  std::optional<Cube::Look> Look() { return game.session().interface.Find<Cube>()->GetState(); }
  std::string Room() { return game.session().room.GetCurrent(); }
  std::string SavedRoom() { return game.session().kx_global.Current().common.currentroom; }

  TestGame game{TestLevels([](Session& session) {
    session.level.room_names.push_back(RoomOf<CasketRoom>(kCasketRoom));
    for (const char* event : {"use_coin", "clk_spring", "win_casket"}) {
      session.level.progress_names.push_back(event);
    }
  })};
};

TEST_F(Casket, EveryWayOutLeadsBackToTheLocationLeft) {
  // The chest is a sub-room of the yard. Entering the casket from it must leave the sub-room,
  // while the saved game goes on naming the yard.
  game.Run("click gzz_yard_chest\n settle\n click obj_int_cube_button\n settle");
  EXPECT_EQ(game.session().navigation.GetCurrentRoom(), kCasketRoom);
  EXPECT_FALSE(game.session().navigation.IsInSubRoom());
  EXPECT_EQ(SavedRoom(), "rm_yard");
  game.Run("click obj_int_cube_button\n settle");
  EXPECT_EQ(Room(), "rm_yard");

  // Dropping an item on the casket is another way in, and leaving through the gate must lead to
  // the yard just the same.
  game.Run("drag inv_coin inv_casket\n settle");
  EXPECT_EQ(Room(), kCasketRoom);
  game.Run("click grm_casket_shed\n settle");
  EXPECT_EQ(Room(), "rm_yard");
}

TEST_F(Casket, ItsLookFollowsWhatCanBeDoneInside) {
  // The coin is held and its zone is open, so there is something to do inside.
  EXPECT_EQ(Look(), Cube::Look::kActive);
  const Obj casket = game.scene()["anm_int_cube_button"];
  const int frame = casket.frame();
  // Raising the event again works out the look once more; as it is unchanged, the animation must
  // not start over.
  game.Do([&] { game.session().queue.CallEventHandler(kLevelLoaded); });
  EXPECT_EQ(casket.frame(), frame) << "the same look plays on";

  game.Run("click obj_int_cube_button\n settle\n drag inv_coin gfx_use_coin\n settle");
  // The spring can be clicked now. Once that is done only the win is left, whose zone takes no
  // input, so the look turns passive and the light stays off even under the pointer.
  EXPECT_EQ(Look(), Cube::Look::kOpened);
  game.Run("click gfx_clk_spring\n move obj_int_cube_button\n wait 1");
  EXPECT_EQ(Look(), Cube::Look::kPasive);
  EXPECT_EQ(game.scene()["anm_int_cube_button_light"].alp(), 0);
}

TEST_F(Casket, TheHintPointsAtItFromOutside) {
  // With the key's step done the hint falls on a step inside the casket, which from outside is
  // shown by the item that leads there.
  game.Run("call common_impl.SetEventDone(\"use_key\")\n click obj_int_button_hint_button");
  EXPECT_TRUE(game.session().hint_effects.IsPointingAt(kCasketItem));
}

TEST(DeployView, ClosesInEveryWayOnceItHasAppeared) {
  TestGame game(TestLevels());
  game.Run("jump level get_coin\n call interface.DeployInvAdd(8)");
  const Obj view = AddBlock(game.session(), "deploy_inv_bag", "", kThing);
  const std::string show = "call interface.DeployInvShow(\"inv_bag\")";

  // Asking for the same item a second time is one of the ways to close the view.
  for (const std::string& close :
       {show, std::string("click spr_int_deploy_inv_close"),
        std::string("click int_deploy_inv_exit"), std::string("click 60,200")}) {
    SCOPED_TRACE(close);
    // The request to hide comes half a second into the appearance and must be ignored, so the item
    // still lies in the middle two seconds later.
    game.Run(show + "\n wait 0.5\n call interface.DeployInvHide()\n wait 2");
    EXPECT_EQ(game.scene().PickAt(kFieldCentre), view.name());
    game.Run(close + "\n wait 1.1");
    // Closing puts the item back under the view's root with its input off and does not destroy it,
    // so the next round can show it again.
    EXPECT_EQ(view.parent(), "__int_deploy_inv_rootobj");
    EXPECT_FALSE(view.input() || game.scene()["int_deploy_inv"].visible());
  }
}

TEST(ProvidenceButton, SwapsTheGatesForTheVisionAndNeverLeavesThemHidden) {
  TestGame game(TestLevels());
  game.Run("jump level get_coin\n call interface.BtnProvideShow()");  // not added: does nothing
  const Obj gates = game.scene().Create("obj_yard_gates", Kind::kHolder, "rm_yard");
  // The vision starts disabled, so the first click has to switch it on.
  const Obj vision = AddBlock(game.session(), "obj_yard_providence", "rm_yard", kThing).Disable();
  game.Run("call interface.BtnProvideAdd(11)\n call interface.BtnProvideShow()\n wait 1");

  // An odd number of clicks leaves the vision on and the gates hidden. Hiding the button in that
  // state must bring the gates back.
  for (const bool on : {true, false, true}) {
    game.Run("click obj_int_button_providence");
    EXPECT_EQ(vision.visible(), on);
    EXPECT_EQ(gates.visible(), !on);
  }
  game.Run("call interface.BtnProvideHide()\n wait 1");
  EXPECT_TRUE(gates.visible());
  EXPECT_FALSE(game.scene()["int_button_providence"].visible());
}

}  // namespace
}  // namespace ashenveil
