// Tristan's workshop, where every piece of furniture is also a toy and keeps something back.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_tristanworkshop/bas_relief.h"

namespace ashenveil {

// The close-ups feed one another. The shield gives woodenhandle for the cabinet's right door, and
// the picture gives framepiece, which brings patternpart1 out of the cabinet for the shield.
// Solving the shield gives the arrow, which is used on the picture for emeraldclasp.
class TristanWorkshop : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    Sights({"angel", "toys"});
    DescribeCabinet();
    DescribeJugs();
    DescribeShield();
    DescribePicture();
  }

  // Something that lies in a close-up with its shadow, and can be seen from the room as well.
  static StoryEvent& Take(CloseUp& zone, const std::string& item) {
    // The names are built from the close-up's token: locomotive in jugs deletes
    // spr_jugs_locomotive_sh and spr_tristanworkshop_locomotive. An item taken through here needs
    // pictures named in this way.
    return zone.Get(item).Leaves(
        Delete("spr_" + zone.token() + "_" + item + "_sh", "spr_tristanworkshop_" + item));
  }

  // These cast a shadow in the room too.
  static void TakeFromShelf(CloseUp& cabinet, const std::string& item) {
    Take(cabinet, item).Leaves(Delete("spr_tristanworkshop_" + item + "_sh"));
  }

  void DescribeCabinet() {
    auto& cabinet = Zone("workcabinet");
    cabinet.Note("spr_workcabinet_a_note_tr", "spr_workcabinet_a_note", "workcabinet_note");
    TakeFromShelf(cabinet, "tristancloset");

    // The note's input is turned on here, together with the glove and the pruner, once the left
    // door has opened.
    cabinet.Use("clasppin")
        .Plays("anm_workcabinet_anm_left", "use_clasppin")
        .Leaves(EndPose("anm_workcabinet_anm_left", "use_clasppin"),
                Show("spr_tristanworkshop_workcabinet_22tr"), Delete("spr_tristanworkshop_door22"))
        .Unlocks(InputOn("spr_workcabinet_a_note_tr"),
                 Enable("spr_workcabinet_leatherglove", "spr_workcabinet_springpruner"));
    TakeFromShelf(cabinet, "springpruner");
    TakeFromShelf(cabinet, "leatherglove");

    // The right door takes two stages. The click leaves the animation on the first frame of
    // use_woodenhandle, which is where the next event starts playing, and enables the zone that
    // takes the handle.
    cabinet.Click("clk_cabinetopen")
        .Plays("anm_workcabinet_anm_right", "click_door2")
        .Leaves(FirstFrame("anm_workcabinet_anm_right", "use_woodenhandle"),
                Delete("spr_tristanworkshop_woodenhandletrtr"),
                Show("spr_tristanworkshop_workcabinet_11tr"))
        .Unlocks(Enable("gfx_workcabinet_woodenhandle_zone"));
    cabinet.Use("woodenhandle")
        .Plays("anm_workcabinet_anm_right", "use_woodenhandle")
        .Leaves(EndPose("anm_workcabinet_anm_right", "use_woodenhandle"),
                Delete("spr_tristanworkshop_door11"))
        .Unlocks(Enable("spr_workcabinet_oliviascetch2", "spr_workcabinet_rose"));
    Take(cabinet, "oliviascetch2").Then(Bbt("after_get_oliviascetch2"));
    // The rose has one picture more than Take deletes.
    Take(cabinet, "rose").Leaves(Delete("spr_workcabinet_rose_tr"));

    // The piece the player sees is the gfx_ object shown in Leaves, while the spr_ object is
    // unlocked as a hidden pickup. The tulip, framepiece and emeraldclasp below are split in the
    // same way.
    cabinet.Use("framepiece")
        .Plays("anm_workcabinet_anm_down", "use_framepiece")
        .Leaves(EndPose("anm_workcabinet_anm_down", "use_framepiece"),
                Show("gfx_workcabinet_patternpart1", "spr_tristanworkshop_patternpart1tr",
                     "spr_tristanworkshop_flap_open"),
                Delete("spr_tristanworkshop_patternpart1"))
        .Unlocks(HiddenPickup("spr_workcabinet_patternpart1"));
    // The animation stays in place after the pickup, moved on to the end of its "taken" clip.
    cabinet.Get("patternpart1")
        .Leaves(EndPose("anm_workcabinet_anm_down", "taken"),
                Delete("spr_tristanworkshop_patternpart1tr"));
  }

  void DescribeJugs() {
    auto& jugs = Zone("jugs");
    Take(jugs, "tristancase");

    // The animation is deleted once it has played, unlike those of the cabinet, which stay in
    // their end pose.
    jugs.Use("chisel")
        .Plays("anm_jugs_anm_chisel", "use_chisel")
        .Leaves(Delete("anm_jugs_anm_chisel", "spr_tristanworkshop_back_3tr"),
                Show("spr_jugs_locomotive_sh"))
        .Unlocks(Enable("spr_jugs_locomotive"));
    Take(jugs, "locomotive");

    // The end pose stays as long as the tulip is there. Taking the tulip deletes the animation and
    // shows the hoist instead, in the close-up and in the room.
    jugs.Use("chain")
        .Plays("anm_jugs_anm_chain", "default3")
        .Leaves(EndPose("anm_jugs_anm_chain", "default3"), Delete("spr_tristanworkshop_tulip"),
                Show("gfx_jugs_tulip", "spr_tristanworkshop_tulip_tr"))
        .Unlocks(HiddenPickup("spr_jugs_tulip"));
    jugs.Get("tulip").Leaves(Delete("anm_jugs_anm_chain", "spr_tristanworkshop_tulip_tr"),
                             Show("spr_jugs_hoist", "spr_tristanworkshop_hoist"));
  }

  void DescribeShield() {
    auto& shield = Zone("shield");

    shield.Use("knightfigurine")
        .Plays("anm_shield_anm_shield", "use_knightfigurine")
        .Leaves(EndPose("anm_shield_anm_shield", "use_knightfigurine"),
                Delete("spr_tristanworkshop_shield"), Show("spr_tristanworkshop_knightfigurine"))
        .Unlocks(Enable("spr_shield_woodenhandle"));
    Take(shield, "woodenhandle").Leaves(Delete("spr_shield_woodenhandle_tr"));

    const EventList stones = {"use_patternpart1", "use_patternpart2"};
    // Both parts carry this effect, and it does nothing until both are placed, so they can go in
    // either order. With part 2 placed first nothing changes; part 1 then enables the puzzle's
    // root and deletes the two animations and the loose stones.
    const Effect ready_board =
        IfDone(stones, Enable("obj_shield_win_basrelief_nozoom"),
               Delete("anm_shield_anm_part_1", "anm_shield_anm_part_2", "spr_shield_loose_stones"));
    for (const std::string part : {"1", "2"}) {
      const std::string rest = "anm_shield_anm_part_" + part;
      const std::string clip = "use_patternpart" + part;
      // EndPose stands before ready_board, because the latter may delete the very animation being
      // posed. Both parts share the sound named after the first.
      shield.Use("patternpart" + part)
          .Plays(rest, clip)
          .Sound("aud_use_patternpart1_tristanworkshop")
          .Leaves(EndPose(rest, clip), ready_board)
          .Then(IfDone(stones, Bbt("shield_ready")));
    }

    // The puzzle needs the same two events that ready_board waits for, so the list is shared.
    // Input to the board is turned off at the start, so the stones take no presses while the cache
    // opens.
    shield.Win(MakeBasRelief(session), {.needs = stones})
        .Begins(InputOff("obj_shield_win_basrelief_nozoom"))
        .Plays("anm_shield_anm_crypt", "open_cache")
        .Silent()
        .Leaves(Delete("anm_shield_anm_crypt", "spr_tristanworkshop_shield_tr"),
                Show("spr_tristanworkshop_shield_2", "spr_shield_arrow_sh"))
        .Unlocks(Enable("spr_shield_arrow"));
    shield.Get("arrow").Leaves(Delete("spr_shield_arrow_sh"));
  }

  void DescribePicture() {
    auto& picture = Zone("picture");

    picture.Use("crossscrewdriver")
        .Plays("anm_picture_anm_frame", "use_crossscrewdriver")
        .Leaves(EndPose("anm_picture_anm_frame", "use_crossscrewdriver"),
                Show("gfx_picture_framepiece"))
        .Unlocks(HiddenPickup("spr_picture_framepiece"));
    // The frame's animation was left in its end pose when the screws came out, and goes along with
    // the piece.
    picture.Get("framepiece")
        .Leaves(Delete("anm_picture_anm_frame", "spr_tristanworkshop_picture_tr"));

    picture.Use("arrow")
        .Plays("anm_picture_anm_arrow", "use_arrow")
        .Leaves(EndPose("anm_picture_anm_arrow", "use_arrow"),
                Delete("spr_tristanworkshop_back1tr"),
                Show("gfx_picture_emeraldclasp", "spr_tristanworkshop_back2tr"))
        .Unlocks(HiddenPickup("spr_picture_emeraldclasp"));
    // The pose is changed in Begins and not in Leaves, so the animation has already moved on when
    // the rest of the pickup follows.
    picture.Get("emeraldclasp")
        .Begins(FirstFrame("anm_picture_anm_arrow", "end_use_arrow"))
        .Leaves(Delete("spr_tristanworkshop_emeraldclasp"));
  }
};

template struct Made<TristanWorkshop>;

}  // namespace ashenveil
