// The watermill, where the lovers are hiding: a locked door, a stopped wheel and a forest path.

#include "engine/preload.h"
#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_watermill/symbol_puzzle.h"

namespace ashenveil {
namespace {

constexpr char kDogVideo[] = "vid_watermill_vid_dog_agr";
constexpr char kForestGate[] = "gmg_watermill_toworkshop";

}  // namespace

// Two chains run here. The chisel uncovers the socket for millwings, which the door's puzzle
// needs; the knife brings mechmart out of the liana for the wheel, once key2 has been taken from
// there.
class Watermill : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    DescribeArrival();
    DescribeBank();
    DescribeMillEntrance();
    DescribeLiana();
    DescribeWoodenWheel();
  }

  void DescribeArrival() {
    // The dog video belongs to the first visit, so its pictures are not preloaded once that is
    // done.
    OnPreOpen(UnlessDone({"clk_watermillfirst"}, [this] { PreloadPictures(engine, kDogVideo); }));
    Opening()
        .Sound("aud_clk_watermillfirst_watermill")
        .Runs(Steps().Video(kDogVideo))
        .Then(RunEvent("clk_watermillfirst"), Theme("aud_tention2_mus"));

    // Over in the same instant as the first visit, so that no save can fall between the two.
    StoryEvent& first = Click("clk_watermillfirst");
    // The flow has no steps and calls Happen at once. The lambda captures the event itself, not
    // the local name for it, so it can run after this function has returned, as long as the event
    // exists.
    first.Flow([&first] { first.Happen(); })
        .Leaves(Delete(kDogVideo))
        .Unlocks(Enable("gzz_watermill_millentrance", "gzz_watermill_woodenwheel",
                        "gzz_watermill_liana", "gzz_watermill_kennel",
                        "gfx_watermill_forestmap_zone"));
  }

  void DescribeBank() {
    Sights({"window", "river"});
    Zone("kennel").Sights({"collar", "bowl"});

    // The gate is unlocked before Then enters it, so using the map leads straight in.
    Use("forestmap").Unlocks(Gate(kForestGate)).Then(Enter(kForestGate));
    On("win_toworkshop", ShutGate(kForestGate), Delete("spr_watermill_forest_fog"));
  }

  void DescribeMillEntrance() {
    auto& entrance = Zone("millentrance");

    entrance.Get("chisel")
        .Begins(Delete("spr_millentrance_sh_chisel"))
        .Leaves(Delete("spr_millentrance_tr_nail", "spr_watermill_tr_chisel"))
        .Unlocks(Enable("gfx_millentrance_millwings_zone"));
    // The door is left on the first frame of "open", the clip that the win below plays, so it
    // swings from the pose already shown.
    entrance.Use("millwings")
        .Plays("anm_millentrance_anm", "use_windmill_wings")
        .Leaves(FirstFrame("anm_millentrance_anm", "open"));
    // The puzzle's root is kept through the win and disabled in Leaves.
    entrance.Win<SymbolPuzzle>("millentrance", {.needs = {"use_millwings"}})
        .Target("obj_millentrance_mmg_root")
        .KeepsTarget()
        .Plays("anm_millentrance_anm", "open")
        .Sound("aud_win_millentrance")
        .Leaves(Disable("obj_millentrance_mmg_root"), Show("spr_watermill_open_door"),
                EndPose("anm_millentrance_anm", "open"))
        .Unlocks(Gate("grm_watermill_inmill"));
  }

  void DescribeLiana() {
    auto& liana = Zone("liana");
    liana.Note("spr_liana_paper", "spr_liana_paper_back", "txt_liana_note");

    // Cutting the liana also runs get_mechmart, so the player need not click the part, although it
    // is unlocked as a pickup.
    liana.Use("knife")
        .Plays("anm_liana_anm", "knife")
        .Leaves(EndPose("anm_liana_anm", "knife"), Activate("gfx_liana_mechmart"))
        .Unlocks(HiddenPickup("spr_liana_mechmart"))
        .Then(RunEvent("get_mechmart"));
    liana.Get("mechmart")
        .Begins(Delete("spr_watermill_cogewheel"), FirstFrame("anm_liana_anm", "knife_end"));
  }

  void DescribeWoodenWheel() {
    auto& wheel = Zone("woodenwheel");
    // The sound is tied to use_mechmart and is asked for in two places: before the room opens, for
    // later visits, and right after the wheel is mended, for the current one.
    const Effect hear_mill = AddAmbience("aud_working_watermill_env", {.from = {"use_mechmart"}});
    OnPreOpen(hear_mill);

    wheel.Get("key2").Unlocks(Enable("gfx_woodenwheel_mechmart_zone"));
    // The statuette is enabled first and then collected by RunEvent, with no click in between.
    wheel.Use("mechmart")
        .Plays("anm_woodenwheel_anim", "use_gear")
        .Leaves(LoopVideo("vid_watermill_vid_waterwheel_anim"),
                Show("fx_watermill_spray", "spr_watermill_gear"),
                EndPose("anm_woodenwheel_anim", "use_gear"))
        .Unlocks(Enable("spr_woodenwheel_oliviastatuete"))
        .Then(hear_mill, RunEvent("get_oliviastatuete"));
    wheel.Get("oliviastatuete").Leaves(Delete("spr_watermill_statuette"));
  }
};

template struct Made<Watermill>;

}  // namespace ashenveil
