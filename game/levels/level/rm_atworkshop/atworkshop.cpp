// The yard before Tristan's workshop, where Maya breaks the footbridge.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_atworkshop/chip_lock.h"
#include "game/levels/level/rm_atworkshop/flower_lock.h"
#include "game/rules/puzzle_overlays.h"

namespace ashenveil {

// Describes the yard as steps that open one another. The boathook from the bridge is used at the
// stream to reach the axe, the axe on the tram's log frees the planks, and the planks mend the
// bridge, which opens the workshop door's zone. Renaming an item or event in one method can
// therefore break a step in another.
class AtWorkshop : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    DescribeYard();
    DescribeBridge();
    DescribeStream();
    DescribeTram();
    DescribeWorkshopDoor();
    DescribeNest();
    DescribeFlowerDoor();
  }

  void DescribeYard() {
    Sights({"sign", "museum"});

    // These four zones open together after the cutscene. The workshop door's zone is left out
    // because mending the bridge enables it.
    Click("clk_atworkshopfirst")
        .Runs(Steps().Cutscene("vid_atworkshop_vid_maya_broke_bridge"))
        .Leaves(Delete("vid_atworkshop_vid_maya_broke_bridge", "obj_atworkshop_before"),
                Show("anm_atworkshop_anim_tofrontgarden"))
        .Unlocks(Enable("gzz_atworkshop_tram", "gzz_atworkshop_brokenbridge",
                        "gzz_atworkshop_stream", "gzz_atworkshop_tofrontgarden"))
        .Then(Bbt("after_clk_atworkshopfirst"));
  }

  void DescribeBridge() {
    auto& bridge = Zone("brokenbridge");

    // The spr_atworkshop objects are the yard's own pictures of what the zone shows, so they have
    // to be deleted along with it or the boathook would still be seen in the yard.
    bridge.Get("boathook")
        .Leaves(Delete("spr_brokenbridge_sh_boathook", "spr_atworkshop_boathook",
                       "spr_atworkshop_boathook_shadow"));
    // Mending takes two steps: using the planks stops at the first frame of the second clip, and
    // the click it enables plays that clip and opens the way to the workshop door.
    bridge.Use("planks")
        .Plays("anm_brokenbridge_anm", "use_planks")
        .Leaves(FirstFrame("anm_brokenbridge_anm", "use_planks1"),
                Show("spr_atworkshop_planks_collect"))
        .Unlocks(Enable("gfx_brokenbridge_clk_planks_zone"));
    bridge.Click("clk_planks")
        .Plays("anm_brokenbridge_anm", "use_planks1")
        .Sound("aud_clk_boards")
        .Leaves(EndPose("anm_brokenbridge_anm", "use_planks1"),
                Delete("spr_atworkshop_planks_collect"), Show("spr_atworkshop_planks_repair"))
        .Unlocks(Enable("gzz_atworkshop_workshopenter"));
  }

  void DescribeStream() {
    auto& stream = Zone("stream");

    // Ends by running the event of the Get below, so the axe is collected without a further click.
    stream.Use("boathook")
        .Plays("anm_stream_anm", "use_gaff")
        .Leaves(Show("gfx_stream_axe"), EndPose("anm_stream_anm", "use_gaff"))
        .Unlocks(HiddenPickup("spr_stream_axe"))
        .Then(RunEvent("get_axe"));
    stream.Get("axe")
        .Begins(FirstFrame("anm_stream_anm", "water"))
        .Leaves(Delete("spr_atworkshop_axe"));
  }

  void DescribeTram() {
    auto& tram = Zone("tram");

    // The three finds in this zone do not depend on one another; each waits only for its own item.
    tram.Use("axe")
        .Plays("anm_tram_anm_log", "use_hatchet")
        .Leaves(EndPose("anm_tram_anm_log", "use_hatchet"), Show("gfx_tram_planks"),
                Delete("spr_atworkshop_log"))
        .Unlocks(HiddenPickup("spr_tram_planks"));
    // The chopped log holds its end pose until the planks are taken, and only then is its
    // animation removed.
    tram.Get("planks").Leaves(Delete("anm_tram_anm_log", "spr_atworkshop_planks"));

    tram.Use("locomotive")
        .Plays("anm_tram_anm_train", "use_amulet")
        .Leaves(Delete("anm_tram_anm_train"))
        .Unlocks(Enable("spr_tram_knightfigurine"));
    tram.Get("knightfigurine").Leaves(Delete("spr_tram_sh_knightfigurine"));

    tram.Use("leatherglove")
        .Plays("anm_tram_anm_bottle", "use_glove")
        .Sound("aud_use_leatherglove_tram")
        .Leaves(Delete("anm_tram_anm_bottle"))
        .Unlocks(Enable("spr_tram_closedbottle"))
        .Then(RunEvent("get_closedbottle"));
    tram.Get("closedbottle").Leaves(Delete("spr_atworkshop_bottle"));
  }

  void DescribeWorkshopDoor() {
    auto& door = Zone("workshopenter");
    const EventList halves = {"use_keyhalf1", "use_keyhalf2"};
    // Both key halves carry this effect, and IfDone holds it back until both events are done, so
    // the halves can go in in either order. The names in the list have to match the items used in
    // the loop below.
    const Effect uncover_lock =
        IfDone(halves, InputOn("obj_workshopenter_win_workshopenter_nozoom"),
               Delete("anm_workshopenter_anm", "anm_workshopenter_anm_1", "anm_workshopenter_anm_2",
                      "spr_atworkshop_lock_cover"),
               Show("obj_workshopenter_field"));

    // The two sockets are enabled only here, so neither key half can be placed before the bag is
    // taken.
    door.Get("bag")
        .Leaves(Delete("spr_workshopenter_sh_bag", "spr_atworkshop_bag"))
        .Unlocks(Enable("gfx_workshopenter_keyhalf1_zone", "gfx_workshopenter_keyhalf2_zone"));
    // For "2" this gives the item keyhalf2, the socket anm_workshopenter_anm_2 and the clip
    // use_key2. The sound's name is fixed, so both halves share it.
    for (const std::string half : {"1", "2"}) {
      const std::string socket = "anm_workshopenter_anm_" + half;
      door.Use("keyhalf" + half)
          .Plays(socket, "use_key" + half)
          .Sound("aud_use_keyhalf1_atworkshop")
          .Leaves(EndPose(socket, "use_key" + half), uncover_lock);
    }

    // Winning first switches off the input that uncover_lock switched on. The zone closes before
    // the door clip plays, because that clip belongs to the yard.
    door.Win(MakeChipLock(session), {.needs = halves})
        .Begins(InputOff("obj_workshopenter_win_workshopenter_nozoom"))
        .Runs(Steps().Do(CloseZone()).Play("anm_atworkshop_anim_toworkshop", "open_workshop"))
        .Sound("aud_win_zz_workshopenter")
        .Leaves(EndPose("anm_atworkshop_anim_toworkshop", "open_workshop"))
        .Unlocks(Gate("grm_atworkshop_tristanworkshop"));
  }

  // A sparrow beside the flower door is sitting on half of the workshop's key.
  void DescribeNest() {
    // This is the zone that DescribeFlowerDoor also fills, so the sparrow and the flower pots
    // share one set of object names.
    auto& door = Zone("tofrontgarden");

    door.Use("seeds")
        .Plays("anm_tofrontgarden_anm_bird", "use_seeds")
        .Leaves(Show("gfx_tofrontgarden_keyhalf2"), Delete("spr_atworkshop_bird"),
                EndPose("anm_tofrontgarden_anm_bird", "use_seeds"))
        .Unlocks(HiddenPickup("spr_tofrontgarden_keyhalf2"));
    door.Get("keyhalf2")
        .Begins(FirstFrame("anm_tofrontgarden_anm_bird", "end_seeds"))
        .Leaves(Delete("spr_atworkshop_keyhalf"));
  }

  void DescribeFlowerDoor() {
    auto& door = Zone("tofrontgarden");
    const EventList flowers = {"use_camomile", "use_rose", "use_tulip"};
    // Run twice: once when the last flower is planted, and again on winning, where the second
    // toggle undoes the first.
    const Effect toggle_overlay = ToggleOverlay("win_tofrontgarden");
    // The pot and clip are passed in because their names cannot be built from the item's: the
    // tulip plays use_chamomile1. Each planting carries the same IfDone checks, so whichever
    // flower comes last brings up the lock.
    const auto plant = [&](const std::string& item, const std::string& pot,
                           const std::string& clip) {
      door.Use(item)
          .Plays(pot, clip)
          .Sound("aud_use_camomile_atworkshop")
          .Leaves(EndPose(pot, clip), IfDone(flowers, Show("spr_atworkshop_dooryard_mmg")))
          .Then(IfDone(flowers, toggle_overlay));
    };
    plant("camomile", "anm_tofrontgarden_anm_use_chamomile", "use_chamomile");
    plant("rose", "anm_tofrontgarden_anm_use_rose", "use_rose");
    plant("tulip", "anm_tofrontgarden_anm_use_tulip", "use_chamomile1");

    // Removes the yard picture that the last flower put up, then drops the overlay and closes the
    // zone before the yard's door clip plays.
    door.Win(MakeFlowerLock(session), {.needs = flowers, .overlay = true})
        .Begins(Show("spr_tofrontgarden_tr_end_mmg"), Delete("spr_atworkshop_dooryard_mmg"))
        .Runs(Steps()
                  .Do(toggle_overlay, CloseZone())
                  .Play("anm_atworkshop_anim_tofrontgarden", "open_door_garden"))
        .Silent()
        .Leaves(EndPose("anm_atworkshop_anim_tofrontgarden", "open_door_garden"))
        .Unlocks(Gate("grm_atworkshop_frontgarden"));
  }
};

// Explicit instantiation emits the members of Made<AtWorkshop> here, though nothing else in this
// file uses them.
template struct Made<AtWorkshop>;

}  // namespace ashenveil
