// The apothecary's kitchen: Maya has run off to the park with her grandmother's parrot.

#include "game/frames/location.h"
#include "game/frames/made.h"

namespace ashenveil {
namespace {

constexpr char kHenrietta[] = "anm_henriettahouse_anim_henrietta";
constexpr char kPantryDoor[] = "anm_henriettahouse_anim_open_door_to_pantry";
constexpr char kParkDoor[] = "anm_henriettahouse_anim_open_park_door";

// A video that is kept apart until it plays in the close-up of the park door.
Steps AtParkDoor(const std::string& video) {
  // Attach has to come first: it puts the video into the close-up, where Video then plays it.
  return Steps().Do(Attach(video, "zz_topark")).Video(video);
}

}  // namespace

// The first talk opens the four close-ups and the parrot's zone. After that the wardrobe feeds the
// rest: its right door gives the wheel for the pantry, and its left door needs the workerfigure,
// which comes from the second talk.
class HenriettaHouse : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    DescribeKitchen();
    DescribeHenrietta();
    DescribePantry();
    DescribeMedicineChest();
    DescribeWardrobe();
    DescribeParkDoor();
  }

  void DescribeKitchen() {
    Sights({"stove", "herbs", "chalk"});
    // Maya's clip is switched on by an event of another location, the park, and by nothing here.
    On("dlg_statuepark_maya2", Enable("anm_henriettahouse_anim_maya"));
  }

  void DescribeHenrietta() {
    // Nothing else here enables these five objects, so the room's close-ups and the use of the
    // parrot all wait for this talk.
    Talk({.name = "henrietta1",
          .phrases = 3,
          .figure = kHenrietta,
          .voices = {"aud_henrietta_1_voc", "aud_henrietta_2_voc"}})
        .Unlocks(Enable("gzz_henriettahouse_pantry", "gzz_henriettahouse_medecinechest",
                        "gzz_henriettahouse_onthewardrobe", "gzz_henriettahouse_topark",
                        "gfx_henriettahouse_parrot_zone"))
        .Then(Bbt("after_dlg_henriettahouse_henrietta1"));

    // The use has no clip of its own. It changes Henrietta's loop to the one for the parrot and
    // leads into her second talk, which is started only from code.
    Use("parrot")
        .Silent()
        .Leaves(LoopClip(kHenrietta, "henrietta_with_park"))
        .LeadsTo("dlg_henriettahouse_henrietta2");
    // The cues are keyed by phrase. At phrase 3 she holds out the figure, and at phrase 4 her hand
    // goes back. The gift is set to that same phrase, so gift_line and the second cue must move
    // together.
    Talk({.name = "henrietta2",
          .phrases = 4,
          .figure = kHenrietta,
          .voices = {"aud_henrietta_3_voc", "aud_henrietta_4_voc", "aud_henrietta_5_voc"},
          .cues = {{3, All(Sfx("reserved/aud_get_to_us"),
                           StartClip("anm_henriettahouse_henrietta2", "give_figure"))},
                   {4, StartClip("anm_henriettahouse_henrietta2", "give_hand_back")}},
          .gift = "get_workerfigure",
          .gift_line = 4})
        .ByCodeOnly()
        .Unlocks(Enable("spr_henriettahouse_workerfigure"));
    // The talk's gift names this event, so the Get must exist although the figure is handed over
    // in the talk.
    Get("workerfigure");
  }

  void DescribePantry() {
    auto& pantry = Zone("pantry");

    pantry.Get("suitcase")
        .Leaves(Delete("spr_henriettahouse_suitcase", "spr_pantry_suitcase_shadow"));
    // The wheel turns in the close-up, but the pantry door is in the room, so the zone closes
    // between the two clips. Both end poses are kept, as both objects stay on show.
    pantry.Use("wheel")
        .Runs(Steps()
                  .Play("anm_pantry_anim_use_wheel", "use_wheel")
                  .Do(CloseZone())
                  .Play(kPantryDoor, "open_door_to_pantry"))
        .Leaves(EndPose(kPantryDoor, "open_door_to_pantry"),
                EndPose("anm_pantry_anim_use_wheel", "use_wheel"))
        .Unlocks(Gate("gho_henriettahouse_inpantry"));
    // The pantry's hidden scene is over once won, so the gate that the wheel opened is shut.
    On("win_inpantry", ShutGate("gho_henriettahouse_inpantry"));
  }

  void DescribeMedicineChest() {
    auto& chest = Zone("medecinechest");

    // The zone for the key is enabled only here, so the scalpel has to be taken before the key can
    // be used.
    chest.Get("scalpel")
        .Leaves(Delete("spr_henriettahouse_scalpel", "spr_medecinechest_scalpel_sh"))
        .Unlocks(Enable("gfx_medecinechest_pharmacykey_zone"));
    // The gate is opened by Unlocks before Then enters through it. It shuts on get_ingredient
    // rather than on a win, as the pantry's does.
    chest.Use("pharmacykey")
        .Plays("anm_medecinechest_anm", "use_key")
        .Leaves(Show("spr_henriettahouse_mg_medecinemg"))
        .Unlocks(Gate("gmg_henriettahouse_medecinemg"))
        .Then(Enter("gmg_henriettahouse_medecinemg"));
    On("get_ingredient", ShutGate("gmg_henriettahouse_medecinemg"));
  }

  void DescribeWardrobe() {
    auto& wardrobe = Zone("onthewardrobe");

    // The clip leaves nothing behind, so its object is deleted. The wedge is enabled and then
    // taken at once through its own event, with no click.
    wardrobe.Use("umbrella")
        .Plays("anm_onthewardrobe_anim_use_umbrella", "use_umbrella")
        .Leaves(Delete("anm_onthewardrobe_anim_use_umbrella"))
        .Unlocks(Enable("spr_onthewardrobe_wedge"))
        .Then(RunEvent("get_wedge"));
    wardrobe.Get("wedge").Leaves(Delete("spr_henriettahouse_wedge"));

    // The things inside are shown before the clip, so that they are there when the door swings
    // open, but they are enabled only afterwards and can't be taken during it.
    wardrobe.Use("forkspoon")
        .Begins(Delete("spr_henriettahouse_door_right_closed"),
                Show("spr_henriettahouse_door_right_opend", "spr_onthewardrobe_flour",
                     "spr_onthewardrobe_wheel", "spr_onthewardrobe_gluerecipe"))
        .Plays("anm_onthewardrobe_anim_use_fork_spoon", "use_fork_spoon")
        .Leaves(EndPose("anm_onthewardrobe_anim_use_fork_spoon", "use_fork_spoon"))
        .Unlocks(Enable("spr_onthewardrobe_flour", "spr_onthewardrobe_wheel",
                        "spr_onthewardrobe_gluerecipe"));
    wardrobe.Get("flour").Leaves(Delete("spr_henriettahouse_flour"));
    wardrobe.Get("wheel").Leaves(
        Delete("spr_onthewardrobe_wheel_shadow", "spr_henriettahouse_wheel"));
    wardrobe.Get("gluerecipe");

    // The left door works like the right one: the crowbar is shown first and enabled last.
    wardrobe.Use("workerfigure")
        .Begins(Delete("spr_henriettahouse_door_left_closed"),
                Show("spr_henriettahouse_door_left_opend", "spr_onthewardrobe_crowbar"))
        .Plays("anm_onthewardrobe_anim_use_tools_amulet", "use_tools_amulet")
        .Leaves(EndPose("anm_onthewardrobe_anim_use_tools_amulet", "use_tools_amulet"))
        .Unlocks(Enable("spr_onthewardrobe_crowbar"));
    wardrobe.Get("crowbar").Leaves(Delete("spr_henriettahouse_crowbar"));
  }

  void DescribeParkDoor() {
    auto& door = Zone("topark");

    // Once the video has been deleted, a sprite of the screwdriver takes its place and fades in
    // 0.4 seconds under Locked. Only then does get_figure3 run.
    door.Use("screwdriver")
        .Begins(Delete("anm_topark_anim"))
        .Runs(AtParkDoor("vid_topark_vid_use_screwdriver"))
        .Leaves(Delete("vid_topark_vid_use_screwdriver"))
        .Unlocks(Enable("spr_topark_figure3"))
        .Then(Show("spr_topark_screwdriver"),
              Locked(Steps().Fade("spr_topark_screwdriver", 0, 0.4)), RunEvent("get_figure3"));
    door.Get("figure3").Leaves(Delete("spr_henriettahouse_figurine"));

    // Leaves already attaches the video for the next step to the close-up. That is why the click
    // below plays it with a plain Video and not through AtParkDoor.
    door.Use("silverkey")
        .Runs(AtParkDoor("vid_topark_vid_use_key"))
        .Leaves(Delete("vid_topark_vid_use_key", "spr_topark_bolt"),
                Attach("vid_topark_vid_click_key", "zz_topark"))
        .Unlocks(Enable("gfx_topark_clk_topark_zone"));
    // The lock turns in the close-up and the door opens in the room, so CloseZone stands between
    // them. The gate to the park opens as the result.
    door.Click("clk_topark")
        .Runs(Steps()
                  .Video("vid_topark_vid_click_key")
                  .Do(CloseZone())
                  .Play(kParkDoor, "open_park_door"))
        .Leaves(EndPose(kParkDoor, "open_park_door"))
        .Unlocks(Gate("grm_henriettahouse_park"));
  }
};

template struct Made<HenriettaHouse>;

}  // namespace ashenveil
