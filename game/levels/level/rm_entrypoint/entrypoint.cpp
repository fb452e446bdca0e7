// The town square, where the story begins: a fallen column has shut the mayor in.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_entrypoint/intro.h"
#include "game/rules/static_videos.h"

namespace ashenveil {
namespace {

constexpr char kHorse[] = "vid_entrypoint_vid_horse_static_1";

}  // namespace

// Items link the zones. The foodstore's carrot moves the horse, which opens the wagon; the
// wishtree's fruitman goes back to the foodstore; the logjam's ram clears the way to the mansion
// door. Renaming an item or event in one method therefore means checking the others.
class Entrypoint : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    DescribeArrival();
    DescribeSquare();
    DescribeHorse();
    DescribeFoodstore();
    DescribeWishTree();
    DescribeLogjam();
    DescribeWagon();
  }

  void PreOpen() override {
    // On the first visit the base PreOpen is held back and the intro plays instead. The opening
    // event calls it once the intro is over; on later visits it runs at once.
    if (IsDone("opn_entrypoint")) return Location::PreOpen();
    intro_.Play();
  }

  void DescribeArrival() {
    // No click starts this event: the intro runs it as its last effect, and it then does the base
    // PreOpen that was held back above.
    Opening().ByCodeOnly().Then([this] { Location::PreOpen(); });
    Get("dove").ByCodeOnly().FliesFrom("").Begins(Delete("spr_entrypoint_dove"));
    // The first effect runs as the film begins to fade, so the horse is already moving and the
    // dove already flying when the square shows through. The opening event waits until the film is
    // gone.
    intro_.OnEnd(All(PlayStatic(kHorse), RunEvent("get_dove")), RunEvent("opn_entrypoint"));

    // Once the sign has been taken, opening the room starts the girl's film without a click.
    OnOpen(IfDone({"get_statuesign"}, RunEvent("clk_entrypointstatuesign")));
    for (const char* step : {"tutorial_question", "tutorial_zz", "tutorial_use", "tutorial_deploy",
                             "tutorial_task", "tutorial_hint", "tutorial_navigation"}) {
      // Several of these steps are also started by events below, such as tutorial_question after
      // the first click and tutorial_task after the carrot. Here each is tied to the opening of
      // the room as well.
      OnOpen(Tutorial(step));
    }
  }

  void DescribeSquare() {
    Sights({"belltower", "moon"});

    // This click enables most of the square. The wagon zone is left out of the list because the
    // horse still covers it; use_carrot enables it.
    Click("clk_entrypointfirst")
        .Runs(Steps().Cutscene("vid_entrypoint_vid_first_click"))
        .Leaves(Delete("spr_entrypoint_unbroken_trash"),
                Show("spr_entrypoint_column_2", "anm_entrypoint_anim_entrypoint"))
        .Unlocks(Enable("gzz_entrypoint_logjam", "gzz_entrypoint_wishtree",
                        "gzz_entrypoint_foodstore", "gfx_entrypoint_carrot_zone",
                        "gfx_entrypoint_statuesign_zone"))
        .Then(Bbt("after_clk_entrypointfirst"), Tutorial("tutorial_question"),
              Theme("aud_danger1_mus"));

    // The sign may be taken while another place is open, so the reaction is not tied to this room.
    // It turns on the zone whose event plays the girl's film.
    OnAnywhere("get_statuesign", InputOn("gfx_entrypoint_clk_entrypointstatuesign_zone"),
               Activate("gfx_entrypoint_clk_entrypointstatuesign_zone"));
    Click("clk_entrypointstatuesign")
        .Runs(Steps().Cutscene("vid_entrypoint_vid_girl"))
        .Then(Bbt("after_clk_entrypointstatuesign"), Theme("aud_tention1_mus"));

    Use("statuesign")
        .Plays("anm_entrypoint_anim_door2", "use_amulet")
        .Leaves(Delete("anm_entrypoint_anim_door2"), Show("spr_entrypoint_gate_open"))
        .Unlocks(Gate("grm_entrypoint_henriettahouse"));
  }

  // Biscuit stands in front of the wagon until he has had a carrot.
  void DescribeHorse() {
    // The idle videos last from the opening event to use_carrot, the same stretch in which the
    // horse blocks the wagon. The clips of HorseVideo hang on the same root object.
    session.static_videos.VidStaticInit({.videos = {kHorse, "vid_entrypoint_vid_horse_static_2"},
                                         .place = name(),
                                         .sfx = {"aud_horse_static_1", "aud_horse_static_2"},
                                         .span = {{"opn_entrypoint"}, {"use_carrot"}},
                                         .root = "obj_entrypoint_vid_horse_root"});

    // A click without the carrot swaps the idle for a short clip, then starts the idle again and
    // takes the clip away, and ends with the remark that he needs a carrot.
    const Effect horse_carrot_idle =
        Locked(HorseVideo("vid_entrypoint_horse_click", Sfx("aud_xx_horse"))
                   .Do(PlayStatic(kHorse), Detach("vid_entrypoint_horse_click")),
               Bbt("need_carrot"));
    // The click clip shares the horse's root, so it is deleted before the carrot film is attached
    // there. Afterwards the film goes too, and the wagon's separate sprites replace the single
    // covered picture.
    Use("carrot")
        .OnClick(horse_carrot_idle)
        .Begins(Delete("vid_entrypoint_horse_click"))
        .Runs(HorseVideo("vid_entrypoint_give_carrot"))
        .Leaves(Show("spr_entrypoint_wagon", "spr_entrypoint_arm", "spr_entrypoint_wagon_trash",
                     "spr_entrypoint_wagon_doorclose", "spr_entrypoint_hat",
                     "spr_entrypoint_wheel_trash"),
                Delete("vid_entrypoint_give_carrot", "spr_entrypoint_wagon_covered"))
        .Unlocks(Enable("gzz_entrypoint_wagon"))
        .Then(Tutorial("tutorial_task"));
  }

  // Plays in place of the idling horse.
  static Steps HorseVideo(const std::string& video, const Effect& sound = {}) {
    // The clip stays attached when it ends, so the caller has to remove it: the click effect
    // detaches its own, and use_carrot deletes its film in Leaves. An omitted sound is an empty
    // effect.
    return Steps()
        .Do(DetachStatic(kHorse), Attach(video, "obj_entrypoint_vid_horse_root"), sound)
        .Video(video);
  }

  void DescribeFoodstore() {
    auto& foodstore = Zone("foodstore");
    foodstore.Note("spr_foodstore_note_small", "spr_foodstore_note", "foodstore_note");
    foodstore.OnOpen(Tutorial("tutorial_get"));
    foodstore.OnClose(Tutorial("tutorial_use"));

    foodstore.Get("oilclosed");
    foodstore.Get("carrot").Leaves(Delete("spr_foodstore_carrot_sh"));
    // The fruitman comes from the wishtree zone. Placing him changes both the close view and the
    // square, where the closed cover gives way to the open one, and makes the note and the
    // shoerivet available.
    foodstore.Use("fruitman")
        .Plays("anm_foodstore_anm_use_fruitman", "use_fruitman")
        .Leaves(Hide("anm_foodstore_anm_use_fruitman"),
                FirstFrame("anm_foodstore_anm_end_fruitman", "end_fruitman"),
                Show("spr_foodstore_back_tr", "spr_foodstore_shoerivet_sh",
                     "spr_entrypoint_open_cover"),
                Delete("spr_entrypoint_cover"), Enable("spr_foodstore_note_small"))
        .Unlocks(Enable("spr_foodstore_shoerivet"));
    foodstore.Get("shoerivet").Leaves(Delete("spr_foodstore_shoerivet_sh"));
  }

  void DescribeWishTree() {
    auto& wishtree = Zone("wishtree");
    wishtree.Note("spr_wishtree_paper_small", "spr_wishtree_paper", "wishtree_note");

    wishtree.Get("brokenram")
        .Leaves(Delete("spr_wishtree_sh_brokenram", "spr_entrypoint_brokenram"))
        .Then(Tutorial("tutorial_deploy"));
    // The used clip is held in its end pose with the fruitman in view. Taking him moves the same
    // clip to the first frame of end_portrait.
    wishtree.Use("fullportrait")
        .Plays("anm_wishtree_anm_portrait", "use_portrait")
        .Leaves(Show("gfx_wishtree_fruitman", "spr_entrypoint_fruitman_trash",
                     "spr_entrypoint_open_wood", "spr_entrypoint_paper_small_tr"),
                EndPose("anm_wishtree_anm_portrait", "use_portrait"),
                Delete("spr_entrypoint_close_wood"))
        .Unlocks(HiddenPickup("spr_wishtree_fruitman"));
    // The paper note accepts input only from here on, once the fruitman is out.
    wishtree.Get("fruitman")
        .Leaves(InputOn("spr_wishtree_paper_small"), Delete("spr_entrypoint_fruitman_trash"),
                FirstFrame("anm_wishtree_anm_portrait", "end_portrait"));
    // The ladder is mended in both views, and only then can the ericbag be taken.
    wishtree.Use("shoelace")
        .Plays("anm_wishtree_anm_ladder", "use_shoelace")
        .Leaves(Delete("spr_entrypoint_broken_stair"), Show("spr_entrypoint_complite_stair"),
                FirstFrame("anm_wishtree_anm_ladder", "end_shoelace"))
        .Unlocks(Enable("spr_wishtree_ericbag"));
    wishtree.Get("ericbag").Leaves(Delete("spr_wishtree_sh_ericbag", "spr_entrypoint_close_bag"));
  }

  void DescribeLogjam() {
    auto& logjam = Zone("logjam");
    // The heap answers clicks with a remark until portraitpart1 is taken; that pickup deletes it
    // and enables the zone for the ram.
    logjam.Idle("gfx_logjam_heap", Bbt("logjam_heap"));

    logjam.Get("portraitpart1")
        .Leaves(Delete("spr_logjam_portraitpart1_sh", "gfx_logjam_heap"))
        .Unlocks(Enable("gfx_logjam_ram_zone"));
    // Besides its own clip, the ram removes the animation that the first click showed in the
    // square, so both views agree that the way is clear.
    logjam.Use("ram")
        .Plays("anm_logjam_anm_use_ram", "use_ram")
        .Leaves(Delete("anm_entrypoint_anim_entrypoint"),
                EndPose("anm_logjam_anm_use_ram", "use_ram"))
        .Unlocks(Enable("gfx_logjam_clk_logjamdoor_zone"));
    // The zone closes first because both door clips belong to the square behind it. The knocking
    // plays to its end before the door opens, and the gate to the mansion comes last.
    logjam.Click("clk_logjamdoor")
        .Runs(Steps()
                  .Do(CloseZone())
                  .Play("anm_entrypoint_anim_door1", "knocking")
                  .Play("anm_entrypoint_anim_door1", "open_door"))
        .Leaves(EndPose("anm_entrypoint_anim_door1", "open_door"))
        .Unlocks(Gate("grm_entrypoint_mansion"))
        .Then(Tutorial("tutorial_navigation"));
  }

  void DescribeWagon() {
    auto& wagon = Zone("wagon");

    // Taking the rod is what opens the wagon door: its keepers go first, then the door clip plays.
    // The door object goes too, which ends the remark below, and three zones behind it become
    // usable.
    wagon.Get("metalrod")
        .Begins(Delete("spr_wagon_rod_keepers"))
        .Plays("anm_wagon_anm_door", "open_door")
        .Sound("aud_open_door_wagon")
        .Leaves(
            Delete("obj_wagon_door_zone", "spr_entrypoint_arm", "spr_entrypoint_wagon_doorclose"),
            EndPose("anm_wagon_anm_door", "open_door"), Show("spr_entrypoint_wagon_dooropen"))
        .Unlocks(Enable("gfx_wagon_clockarrow_zone", "gfx_wagon_clk_wagon_zone",
                        "gfx_wagon_ironbutton_zone"))
        .Then(Tutorial("tutorial_deploy"));
    wagon.Idle("obj_wagon_door_zone", Bbt("wagon_door"));

    // The hat clip stops in its end pose with the corkscrew showing. The pickup then sets the
    // first frame of hat_end, the picture without it.
    wagon.Click("clk_wagon")
        .Plays("anm_wagon_anm_hat", "hat")
        .Leaves(Show("gfx_wagon_corkscrew"), EndPose("anm_wagon_anm_hat", "hat"))
        .Unlocks(HiddenPickup("spr_wagon_corkscrew"));
    wagon.Get("corkscrew")
        .Leaves(Delete("spr_wagon_sh_corkscrew"), FirstFrame("anm_wagon_anm_hat", "hat_end"));

    // The arrow clip must stay after use, as portraitpart2 is shown with it; taking the part
    // deletes the clip.
    wagon.Use("clockarrow")
        .Plays("anm_wagon_anm_arrow", "use_arrow")
        .Leaves(Show("gfx_wagon_portraitpart2"), EndPose("anm_wagon_anm_arrow", "use_arrow"))
        .Unlocks(HiddenPickup("spr_wagon_portraitpart2"));
    wagon.Get("portraitpart2").Leaves(Delete("anm_wagon_anm_arrow"));

    // The cover opens in two stages. The button plays use_button and leaves the clip on the first
    // frame of use_button1, which the click below then plays from that very picture.
    wagon.Use("ironbutton")
        .Plays("anm_wagon_anm_cover", "use_button")
        .Leaves(FirstFrame("anm_wagon_anm_cover", "use_button1"))
        .Unlocks(Enable("gfx_wagon_clk_wagonbutton_zone"));
    wagon.Click("clk_wagonbutton")
        .Plays("anm_wagon_anm_cover", "use_button1")
        .Leaves(Show("gfx_wagon_figure1"), EndPose("anm_wagon_anm_cover", "use_button1"))
        .Unlocks(Enable("spr_wagon_figure1"));
    wagon.Get("figure1")
        .Begins(
            PictureOf("spr_wagon_figure1", "assets/levels/level/rm_entrypoint/zz_wagon/figure1"))
        .Leaves(Delete("spr_wagon_sh_figure1"));
  }

  // Built from the session that the base class holds. It keeps the two effects given in
  // DescribeArrival until the film ends or is skipped.
  Intro intro_{session};
};

// Explicit instantiation makes the compiler emit Made for this class here, although no other code
// in the file names it.
template struct Made<Entrypoint>;

}  // namespace ashenveil
