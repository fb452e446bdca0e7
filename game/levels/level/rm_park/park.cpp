// The old park: everything for mending Henrietta's parrot, and the boarded path to the ruins.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/rules/locks.h"

namespace ashenveil {
namespace {

constexpr char kBoards[] = "anm_toruins_anm_use_nailpuller";
constexpr char kStump[] = "anm_hemp_anm_use_wedge";
constexpr char kFrog[] = "anm_pool_anm_frog";
constexpr char kFrogBlocker[] = "zz_pool_frog_go_away";
// Rake, bowler and net all play in this one object, and the net's event deletes it, so the net has
// to come last.
constexpr char kPoolSurface[] = "anm_pool_anm_use_raker";
constexpr char kGluePot[] = "anm_veranda_anm_idle_glue";
constexpr char kRecipe[] = "spr_veranda_paper_small";
constexpr double kBoardsInFront = 6;
constexpr double kSetDownTime = 0.4;

// The clip lifts its own copy of the thing off the table, and puts it back; the pot of water comes
// back empty.
Steps TipIn(const std::string& thing, const std::string& clip) {
  return Steps().Do(Hide(thing)).Play(kGluePot, clip).Do(Show(thing));
}

}  // namespace

// Each event's Unlocks enables what the next one needs, so the order of play is set by these links
// and not by the order of the methods. The links cross the spots: the tile from the stump goes
// into the pool and frees the stalk, the stalk makes the scapula on the veranda, and the scapula
// brings out pharmacykey by the path. The bowler from the stump likewise fetches water at the pool
// for the glue. The pool's net is picked up in the ruins, behind the boards.
class Park : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    Opening()
        .Runs(Steps().Do(Soundtrack("vid_fp")).Cutscene("vid_park_vid_fp"))
        .Then(Theme("aud_tention2_mus"));
    Sights({"swing", "school", "weathercock"});

    DescribeBoardedPath();
    DescribeStump();
    DescribePool();
    DescribeVeranda();
    DescribeGlue();
  }

  // Two chains share this spot. The parrot opens the way to the scapula and then to pharmacykey;
  // the first two crowbar uses each enable the next, and the third opens the gate to the ruins.
  void DescribeBoardedPath() {
    auto& toruins = Zone("toruins");

    toruins.Get("brokenparrot")
        .Begins(Delete("spr_park_tr_brokenparrot", "spr_toruins_sh_brokenparrot"))
        .Unlocks(Enable("gfx_toruins_scapula_zone"));
    toruins.Use("scapula")
        .Plays("anm_toruins_anm_use_scapula", "use_scapula")
        .Leaves(EndPose("anm_toruins_anm_use_scapula", "use_scapula"))
        .Unlocks(Enable("spr_toruins_pharmacykey"));
    toruins.Get("pharmacykey").Begins(Delete("spr_toruins_sh_pharmacykey"));

    // Only this use sets the layer, though the next two play in the same object. The first two
    // rest on an idle clip's first frame, the third on the end of its own clip.
    toruins.Use("crowbar_toruins1")
        .Begins(Show("spr_park_b1"), Delete("spr_park_boards1"), Layer(kBoards, kBoardsInFront))
        .Plays(kBoards, "use_nailpuller")
        .Sound("aud_use_crowbar_park1")
        .Leaves(FirstFrame(kBoards, "idle_nails1"))
        .Unlocks(Enable("gfx_toruins_crowbar_toruins2_zone"));
    toruins.Use("crowbar_toruins2")
        .Begins(Show("spr_park_b2"), Delete("spr_park_boards2"))
        .Plays(kBoards, "use_nailpuller1")
        .Sound("aud_use_crowbar_park2")
        .Leaves(FirstFrame(kBoards, "idle_nails2"))
        .Unlocks(Enable("gfx_toruins_crowbar_toruins3_zone"));
    toruins.Use("crowbar_toruins3")
        .Begins(Show("spr_park_b3"), Delete("spr_park_boards"))
        .Plays(kBoards, "use_nailpuller2")
        .Sound("aud_use_crowbar_park3")
        .Leaves(EndPose(kBoards, "use_nailpuller2"))
        .Unlocks(Gate("grm_park_ruins"));
  }

  void DescribeStump() {
    auto& hemp = Zone("hemp");
    hemp.Idle("obj_hemp_wedge_idle", Bbt("hemp_wedge_idle"));

    hemp.Get("bowler")
        .Begins(Delete("spr_park_tr_bowler"))
        .Leaves(Delete("spr_hemp_sh_bowler"))
        .Unlocks(Enable("gfx_hemp_wedge_zone"));
    // The stump is left on the first frame of use_wedge1, the clip that the click on the wedge
    // plays next, so the picture does not jump between the two events.
    hemp.Use("wedge")
        .Plays(kStump, "use_wedge")
        .Leaves(InputOn("obj_hemp_wedge_idle"), Show("spr_park_tr_wedge"),
                FirstFrame(kStump, "use_wedge1"))
        .Unlocks(Enable("gfx_hemp_clk_hempwedge_zone"));
    hemp.Click("clk_hempwedge")
        .Plays(kStump, "use_wedge1")
        .Sound("aud_clk_hemp_park")
        .Leaves(Delete("obj_hemp_wedge_idle", "spr_park_tr_wedge"), Activate("gfx_hemp_tile"),
                Delete("spr_park_stump"), Show("spr_park_split_stump"),
                EndPose(kStump, "use_wedge1"))
        .Unlocks(HiddenPickup("spr_hemp_tile"));
    // Its pickup is hidden and the clip's end pose shows the tile, so taking it also has to move
    // the stump on to end_wedge.
    hemp.Get("tile").Begins(Delete("spr_park_tr_tile_2")).Leaves(FirstFrame(kStump, "end_wedge"));

    hemp.Use("spatula")
        .Begins(Delete("spr_park_tr_note1"))
        .Plays("anm_hemp_anm_use_spatula", "use_spatula")
        .Leaves(Activate("gfx_hemp_note"), EndPose("anm_hemp_anm_use_spatula", "use_spatula"))
        .Unlocks(HiddenPickup("spr_hemp_note"));
    hemp.Get("note").Begins(Delete("anm_hemp_anm_use_spatula", "spr_park_tr_note"));
  }

  void DescribePool() {
    auto& pool = Zone("pool");
    // One effect serves both the click on the frog and the rake, so he leaves the same way
    // whichever comes first.
    const Effect startle_frog = [this] { FrogGoAway(); };
    pool.Idle(kFrog, startle_frog);

    pool.Get("parrotwing")
        .Begins(Delete("spr_pool_sh_parrotwing", "spr_park_tr_parrotwing"))
        .Unlocks(Enable("gfx_pool_tile_zone"));
    pool.Use("tile")
        .Plays("anm_pool_anm_use_tile", "use_tile")
        .Leaves(Show("spr_park_tr_tile", "spr_park_tr_tile2"), Delete("spr_park_tr_tile_1"),
                FirstFrame("anm_pool_anm_use_tile", "end_tile"))
        .Unlocks(Enable("spr_pool_stalk"));
    pool.Get("stalk").Begins(Delete("spr_pool_sh_stalk")).Leaves(Delete("spr_park_tr_stalk"));

    pool.Use("rake")
        .Begins(Delete("spr_park_tr_leaves"))
        .Runs(Steps().Do(startle_frog).Play(kPoolSurface, "use_raker"))
        .Leaves(Delete("spr_park_frog"), Hide(kFrog), InputOff(kFrog),
                Show("spr_pool_raked_leaves", "spr_park_raked_leaves"),
                FirstFrame(kPoolSurface, "use_bowler"))
        .Unlocks(Enable("gfx_pool_bowler_zone"));
    pool.Use("bowler")
        .Plays(kPoolSurface, "use_bowler")
        .Leaves(FirstFrame(kPoolSurface, "use_net"))
        .Unlocks(Enable("spr_pool_bowlerwithwoter", "gfx_pool_net_zone"))
        .LeadsTo("get_bowlerwithwoter");
    // It has no effects of its own but must be declared, since use_bowler leads to it by name.
    pool.Get("bowlerwithwoter");
    pool.Use("net")
        .Plays(kPoolSurface, "use_net")
        .Leaves(Attach("anm_pool_anm_water", "zz_pool"), Delete(kPoolSurface),
                Show("spr_pool_sh_spatula"))
        .Unlocks(Enable("spr_pool_spatula"));
    pool.Get("spatula").Leaves(Delete("spr_pool_sh_spatula"));
  }

  // Nothing is saved of this: until the pool is raked, he is back after every load.
  void FrogGoAway() {
    const Obj frog = scene[kFrog];
    // Once frog_activ has been started the clip name differs, so a rake right after a click stops
    // here without locking or sounding twice.
    if (frog.clip() != "frog_static") return;
    // The lock lasts until the clip's callback lifts it, so both calls must keep the same name.
    session.locks.LockCustom(kFrogBlocker, true);
    scene["spr_park_frog"].Delete();
    Sfx("aud_xx_frog").Apply(session);
    frog.SetInput(false).Play("frog_activ",
                              [this] { session.locks.LockCustom(kFrogBlocker, false); });
  }

  void DescribeVeranda() {
    auto& veranda = Zone("veranda");

    veranda.Get("forkspoon").Begins(Delete("spr_veranda_sh_forkspoon", "spr_park_tr_forkspoon"));
    // The stalk completes the scapula. The clip's end pose is its picture, so taking the hidden
    // pickup deletes the clip.
    veranda.Use("stalk")
        .Begins(Show("spr_park_tr_scapula_2"), Delete("spr_park_tr_blade"))
        .Plays("anm_veranda_anm_use_scapula", "use_scapula")
        .Leaves(EndPose("anm_veranda_anm_use_scapula", "use_scapula"))
        .Unlocks(HiddenPickup("spr_veranda_scapula"));
    veranda.Get("scapula").Begins(Delete("anm_veranda_anm_use_scapula", "spr_park_tr_scapula_2"));
  }

  // The recipe enables the zones of the three ingredients; the last of those to be set down
  // enables the click that tips them all in, and that click enables the one that finishes the
  // glue.
  void DescribeGlue() {
    auto& veranda = Zone("veranda");
    veranda.Note(kRecipe, "spr_veranda_paper");
    session.notes.NoteRelaseLock(kRecipe);
    veranda.Idle("obj_veranda_bbt_verand_glue_empty",
                 Locked(Steps().Do(Sfx("aud_xx_glue")).Play(kGluePot, "idle_glue"),
                        Bbt("verand_glue_empty")));

    StoryEvent& recipe = veranda.Use("gluerecipe");
    recipe.Leaves(InputOn(kRecipe), Alpha(kRecipe, 1))
        .Unlocks(Enable("gfx_veranda_bowlerwithwoter_zone", "gfx_veranda_flour_zone",
                        "gfx_veranda_ingredient_zone"))
        .Flow([this, &recipe] {
          recipe.Begin();
          // Calling the down slot stands in for a press by the player, between Begin and Finish so
          // that it counts as part of the event.
          scene[kRecipe].Call(Slot::kDown);
          recipe.Finish();
        });
    SetDown("flour", "flour").Leaves(Show("spr_park_tr_flour"));
    SetDown("ingredient", "ingredient_j").Begins(Show("spr_park_tr_ingredient_j"));
    // Picture names differ from item names: bowlerwithwoter shows as spr_veranda_bowler with the
    // shadow spr_veranda_sh_bowler.
    SetDown("bowlerwithwoter", "bowler").Leaves(Delete("obj_veranda_bbt_verand_glue_empty"));

    veranda.Click("clk_veranda")
        .Runs(TipIn("spr_veranda_flour", "use_flour"))
        .Runs(TipIn("spr_veranda_ingredient_j", "use_ingredient_j"))
        .Runs(TipIn("spr_veranda_bowler", "use_spoon"))
        // Seen from the path, the emptied sack and jar are gone into the pot.
        .Leaves(Activate("gfx_veranda_glue"), FirstFrame(kGluePot, "use_glue"),
                Alpha("spr_veranda_bowler_water", 0),
                Hide("spr_park_tr_flour", "spr_park_tr_ingredient_j"))
        .Unlocks(Enable("gfx_veranda_clk_verandaglue_zone"))
        .Then(Bbt("after_clk_veranda"));
    veranda.Click("clk_verandaglue")
        .Plays(kGluePot, "use_glue")
        .Sound("aud_get_glue")
        .Leaves(EndPose(kGluePot, "use_glue"))
        .Unlocks(HiddenPickup("spr_veranda_glue"));
    veranda.Get("glue").Begins(Delete("spr_park_tr_glue")).Leaves(FirstFrame(kGluePot, "end_glue"));
  }

  // One of the glue's ingredients goes on the table. They come in any order.
  StoryEvent& SetDown(const std::string& item, const std::string& picture) {
    const std::string thing = "spr_veranda_" + picture;
    const std::string shadow = "spr_veranda_sh_" + picture;
    // The event is returned by reference, so callers add their own effects to it. Its own name is
    // in the IfDone list, so it must count as done when Unlocks is applied; with flour and water
    // already down, the ingredient is then the one that enables the click.
    return Zone("veranda")
        .Use(item)
        .Runs(Steps().Do(StartFade(thing, 1, kSetDownTime)).Fade(shadow, 1, kSetDownTime))
        .Leaves(Alpha(thing, 1), Alpha(shadow, 1))
        .Unlocks(IfDone({"use_gluerecipe", "use_flour", "use_ingredient", "use_bowlerwithwoter"},
                        Enable("gfx_veranda_clk_veranda_zone")));
  }
};

template struct Made<Park>;

}  // namespace ashenveil
