/*
 * Plays a small town of bare rooms through the map: opening it, travelling, turning pages and
 * closing it early. What the map offers is set up from outside, through the input of gates and use
 * places, finished events, the game mode and the rooms entered so far. The checks then read the
 * parents and opacity of the map's objects, the current room and the input lock.
 */
#include "game/interface/interface.h"
#include "game/rules/locks.h"
#include "game/shell/room_switcher.h"
#include "tests/game/interface/bare_room.h"

namespace ashenveil {
namespace {

// Has no line break at its end, so whatever is appended to it must begin with one.
constexpr char kOpenMap[] = "click obj_int_button_map\n settle\n wait 1";

void AddTown(Session& session) {
  for (const char* room :
       {"rm_entrypoint", "rm_mansion", "rm_atworkshop", "rm_watermill", "mg_toworkshop"}) {
    BareRoom::AddTo(session, room);
  }
  session.level.progress_names.push_back("clk_bell");
  // The bell is the square's only step; the win below belongs to rm_atworkshop.
  session.progress.AddHint("clk_bell", {.room = "rm_entrypoint", .use_place = "gfx_bell"});
  session.progress.AddHint("win_toworkshop", {.type = HintType::kWin, .room = "rm_atworkshop"});
  session.scene.Create("gfx_bell", Kind::kHolder);
  // With its input off the gate counts as closed, and a test opens it by switching the input on.
  session.scene.Create("grm_entrypoint_mansion", Kind::kHolder).SetInput(false);
}

class MapTest : public testing::Test {
 protected:
  MapTest() {
    game.Run("jump level get_coin");
    Enter(game, "rm_entrypoint");
  }

  Obj object(const std::string& name) { return game.scene()[name]; }
  // A page is shown by hanging it under the map's root, so the parent tells, not the opacity.
  bool PageIsShown(int page) {
    return object("obj_map_impl_screen_" + std::to_string(page) + "_root").parent() ==
           "obj_map_impl_root";
  }
  // The markers that the town square wears when the map is opened now.
  std::string Markers() {
    // Opens and closes the map around the reading, so every call sees markers worked out anew. The
    // names come in a fixed order with a space after each, such as "action puzzle ".
    game.Run(kOpenMap);
    std::string shown;
    for (const std::string kind : {"action", "place", "puzzle"}) {
      if (object("spr_map_impl_entrypoint_pointer_screen_" + kind).alp() > 0) shown += kind + " ";
    }
    game.Run("click obj_map_btn_close\n settle");
    return shown;
  }

  TestGame game{TestLevels(AddTown)};
};

TEST_F(MapTest, ALocationCanBeTravelledToOnceItsGateIsOpen) {
  game.Run(kOpenMap);
  // The point lies on the mansion. With its gate closed the click must not travel.
  game.Run("click 190,230\n settle");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_entrypoint");
  game.Run("click obj_map_btn_exit\n settle");

  object("grm_entrypoint_mansion").SetInput(true);
  game.Run(kOpenMap);
  game.Run("click 190,230\n settle");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_mansion");
  EXPECT_FALSE(game.session().interface.is_in_map());
  game.Run(kOpenMap);
  EXPECT_EQ(object("spr_map_impl_pointer_screen_player").parent(), "obj_map_impl_mansion_pointers");
  EXPECT_EQ(object("spr_map_impl_magnifer").alp(), 0);
}

TEST_F(MapTest, TravelLeavesTheLockOfAnArrivalSceneAlone) {
  game.Run(kOpenMap);
  game.Run("click spr_map_impl_entrypoint2\n wait 0.7");
  // Taken 0.7 seconds after the click, while the travel is under way, as a scene on arrival would
  // do.
  game.session().locks.Lock(true);
  game.Run("wait 3");
  // The lock must be refused here: it is still held, so the end of the travel has not released it.
  EXPECT_FALSE(game.session().locks.Lock(true));
}

TEST_F(MapTest, MarkersTellWhatIsLeftToDo) {
  // The changes add up from here on. The open bell gives "action" and the collectible adds
  // "puzzle"; hardcore mode reduces both to "place". Back in casual mode with the bell out of
  // reach, "place" and "puzzle" show. With the bell done no marker is left, although the
  // collectible still exists.
  EXPECT_EQ(Markers(), "action ");
  game.scene().Create("anm_morphcollect_3", Kind::kHolder, "rm_entrypoint");
  EXPECT_EQ(Markers(), "action puzzle ");
  game.session().kx_global.gamemode = GameMode::kHardcore;
  EXPECT_EQ(Markers(), "place ");
  game.session().kx_global.gamemode = GameMode::kCasual;
  object("gfx_bell").SetInput(false);
  EXPECT_EQ(Markers(), "place puzzle ");
  game.session().progress.SetEventDone("clk_bell");
  EXPECT_EQ(Markers(), "");
}

TEST_F(MapTest, ArrowsTurnOnlyToPagesThatHaveBeenReached) {
  game.Run(kOpenMap);
  // Try reports a failed click in its result, where Run is used for clicks that must work.
  EXPECT_FALSE(game.Try("click obj_map_arrow_right")["ok"].AsBool());
  game.Run("click obj_map_btn_close\n settle");

  for (const char* room : {"rm_watermill", "rm_atworkshop", "rm_entrypoint", "mg_toworkshop"}) {
    Enter(game, room);
  }
  game.Run(kOpenMap);
  EXPECT_TRUE(PageIsShown(2));  // where the mini-game's gate is
  game.Run("click obj_map_arrow_left\n settle");
  EXPECT_TRUE(PageIsShown(1));
  EXPECT_FALSE(PageIsShown(2));
  EXPECT_EQ(object("spr_map_impl_watermill").alp(), 1);
  // The park has not been entered, so it stays faint on the same page where the watermill is at
  // full strength.
  EXPECT_EQ(object("spr_map_impl_park").alp(), 0.25);
}

TEST_F(MapTest, ClosingInTheMiddleOfAFadeOrATurnFreesTheInput) {
  // The arrow needs a second page to turn to, and this event provides it.
  game.session().progress.SetEventDone("opn_atworkshop");
  // The first script is cut off 0.1 seconds into the opening fade, the second 0.1 seconds into a
  // page turn.
  for (const std::string& script : {std::string("click obj_int_button_map"),
                                    kOpenMap + std::string("\n click obj_map_arrow_right")}) {
    game.Run(script + "\n wait 0.1");
    game.session().interface.MapClose();
    game.Run("wait 0.5");
    EXPECT_FALSE(game.session().locks.IsBusy());
  }
  game.Run(kOpenMap);
  // An interrupted fade or turn must not leave the page or its pictures half transparent for the
  // next opening.
  EXPECT_EQ(object("obj_map_impl_screen_1_root").alp(), 1);
  EXPECT_EQ(object("spr_map_impl_entrypoint").alp(), 1);
}

}  // namespace
}  // namespace ashenveil
