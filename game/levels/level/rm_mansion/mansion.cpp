// The mayor's hall: Robert fears for his son, whose room is locked.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_mansion/lamp_puzzle.h"
#include "game/levels/level/rm_mansion/portrait_puzzle.h"

namespace ashenveil {
namespace {

constexpr char kRobert[] = "anm_mansion_anim_robert_loc";
constexpr char kBag[] = "anm_shoeshelf_anm_use_rivet";
constexpr char kBootStrap[] = "anm_shoeshelf_anm_end";
constexpr char kEricsDoor[] = "anm_toericplace_anim_toericplace";
constexpr double kOverPieces = 11;

}  // namespace

// The first talk with Robert enables all four close-ups, and each of them then runs its own chain
// of uses and gets. Names such as use_shoerivet join the steps, so a renamed item has to be
// renamed in the strings that refer to it as well.
class Mansion : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    DescribeHall();
    DescribeRobert();
    DescribeClock();
    DescribePortrait();
    DescribeShoeShelf();
    DescribeEricsDoor();
  }

  void DescribeHall() {
    OnOpen(Tutorial("tutorial_clk"), Tutorial("tutorial_map1"), Tutorial("tutorial_hosparkles"));
    Sights({"fireplace", "window", "supper"});
  }

  void DescribeRobert() {
    const Effect offer = Sfx("reserved/aud_get_to_us");
    // His face changes between two speeches at once: a cross-fade of two whole figures would show
    // two heads.
    constexpr double kNewFace = 0;
    // Clips are tied to phrase numbers. Phrase 1 has no cue, phrase 2 swaps in the sad figure, and
    // so phrases 3 and 4 must name that one. The medallion is handed over on phrase 4, as the hand
    // goes back.
    Talk({.name = "robert1",
          .phrases = 4,
          .figure = kRobert,
          .voices = {"aud_robert_1_voc", "aud_robert_2_voc", "aud_robert_3_voc"},
          .cues = {{2, CrossFade("anm_mansion_robert1", "anm_mansion_robert1_sad", kNewFace)},
                   {3, All(offer, StartClip("anm_mansion_robert1_sad", "give_medalion"))},
                   {4, StartClip("anm_mansion_robert1_sad", "hand_back")}},
          .gift = "get_ericmedalion",
          .gift_line = 4})
        .Unlocks(Enable("spr_mansion_ericmedalion", "gfx_mansion_ericbagletters_zone",
                        "gzz_mansion_clock", "gzz_mansion_portrait", "gzz_mansion_shoeshelf",
                        "gzz_mansion_toericplace"))
        .Then(Bbt("after_dlg_mansion_robert1"));
    Get("ericmedalion");

    // Using the letters leads to the second talk, which is marked ByCodeOnly and waits to be
    // started from here.
    Use("ericbagletters").LeadsTo("dlg_mansion_robert2");
    Talk({.name = "robert2",
          .phrases = 3,
          .figure = kRobert,
          .voices = {"aud_robert_4_voc", "aud_robert_5_voc"},
          .cues = {{2, All(offer,
                           CrossFade("anm_mansion_robert2", "anm_mansion_robert2_sad", kNewFace),
                           StartClip("anm_mansion_robert2_sad", "give_sign"))},
                   {3, StartClip("anm_mansion_robert2_sad", "hand_back")}},
          .gift = "get_statuesign",
          .gift_line = 3})
        .ByCodeOnly()
        .Unlocks(Enable("spr_mansion_statuesign"))
        .Then(Bbt("after_dlg_mansion_robert2"));
    Get("statuesign");
  }

  void DescribeClock() {
    auto& clock = Zone("clock");

    clock.Use("pliers_clock")
        .Plays("anm_clock_anm_use_rasp", "use_rasp")
        .Sound("aud_use_file_mansion")
        .Leaves(Delete("anm_clock_anm_use_rasp"))
        .Unlocks(Enable("spr_clock_spring"));
    clock.Get("spring").Leaves(Delete("spr_mansion_tr_spring"));

    // The two clips play one after the other on the same animation, and the end pose comes from
    // the second. The clock game is unlocked and entered in one go, and its gate stays until
    // get_silverkey shuts it.
    clock.Use("figure")
        .Plays("anm_clock_anm_use_statuette", "use_statuette")
        .Plays("anm_clock_anm_use_statuette", "open")
        .Leaves(EndPose("anm_clock_anm_use_statuette", "open"),
                Show("spr_mansion_tr_statuette1", "spr_mansion_tr_statuette2",
                     "spr_mansion_tr_statuette3", "spr_mansion_trash_mmg"))
        .Unlocks(Gate("gmg_mansion_clockmg"))
        .Then(Enter("gmg_mansion_clockmg"));
    On("get_silverkey", ShutGate("gmg_mansion_clockmg"));
  }

  void DescribePortrait() {
    auto& portrait = Zone("portrait");
    const EventList both_parts{"use_portraitpart1", "use_portraitpart2"};
    portrait.OnOpen(Tutorial("tutorial_mg"));

    // Taking the clock arrow enables the place for portraitpart2, so that part cannot go in before
    // then. Part 1 has no such condition here.
    portrait.Get("clockarrow")
        .Begins(Delete("obj_portrait_clockarrow"))
        .Unlocks(Enable("gfx_portrait_portraitpart2_zone"));

    // The insertion clip plays on layer 11, above the pieces, and then gives way to the puzzle's
    // own sprite for that piece. Whichever part comes second also changes the picture in the hall
    // and turns on the input of the win's click area.
    for (const TornPart& part : kTornParts) {
      portrait.Use(part.item)
          .Runs(Steps()
                    .Do(Layer(part.insertion, kOverPieces))
                    .Play(part.insertion, std::string("use_") + part.item))
          .Sound("aud_use_portraitpart1_mansion")
          .Leaves(Delete(part.insertion), Show(PortraitPieceName(part.piece)),
                  IfDone(both_parts, Delete("spr_mansion_picture_1"), Show("spr_mansion_picture_2"),
                         InputOn("obj_portrait_win_portrait_nozoom")))
          .Then(IfDone(both_parts, Tutorial("tutorial_mg")));
    }

    // The victory animation is there for the run alone. Leaves deletes it and puts the finished
    // picture in its place, so the lasting state does not depend on the clip.
    portrait.Win<PortraitPuzzle>("portrait", {.needs = both_parts})
        .Begins(Delete("obj_portrait_win_portrait_nozoom"))
        .Runs(Steps().Do(Show("anm_portrait_anm_win")).Play("anm_portrait_anm_win", "victory"))
        .Leaves(
            Delete("anm_portrait_anm_win", "spr_mansion_picture_2"),
            Show("spr_mansion_picture_3", "spr_mansion_portrait", "spr_portrait_fullportrait_sh"))
        .Unlocks(Enable("spr_portrait_fullportrait"))
        .Then(Bbt("after_win_portrait"));
    portrait.Get("fullportrait")
        .Leaves(Delete("spr_portrait_fullportrait_sh", "spr_mansion_portrait"));
  }

  void DescribeShoeShelf() {
    auto& shelf = Zone("shoeshelf");
    // One effect serves both ways: it is applied once after the rivet is used, to bring up the
    // lamps, and once more in the win's steps, to put them away.
    const Effect toggle_lamps = ToggleOverlay("win_shoeshelf");

    shelf.Get("shoelace")
        .Leaves(FirstFrame(kBootStrap, "idle"), Delete("spr_mansion_tr_shoelace"))
        .Unlocks(Enable("gfx_shoeshelf_scalpel_zone"))
        .Then(Tutorial("tutorial_map1"));

    shelf.Use("shoerivet")
        .Plays(kBag, "use_rivet")
        .Leaves(EndPose(kBag, "use_rivet"), Show("obj_anm_shoeshelf_anm_use_rivet"))
        .Then(toggle_lamps);
    // The 1.9 s wait outlasts the winning blink in LampPuzzle, which is six beats of 0.3 s, or 1.8
    // s. If that blink grows longer, this wait must grow too. The bag opens half a second after
    // the overlay is toggled.
    shelf.Win<LampPuzzle>("shoeshelf", {.needs = {"use_shoerivet"}, .overlay = true})
        .Begins(Delete("obj_anm_shoeshelf_anm_use_rivet"))
        .Runs(Steps().Wait(1.9).Do(toggle_lamps).Wait(0.5).Play(kBag, "open_bag"))
        .Sound("aud_win_mmg_shoeshelf_mansion")
        .Leaves(Show("spr_shoeshelf_pliers_sh"), EndPose(kBag, "open_bag_end"),
                Delete("spr_mansion_tr_cover"))
        .Unlocks(Enable("spr_shoeshelf_pliers"));
    shelf.Get("pliers").Leaves(Delete("spr_shoeshelf_pliers_sh", kBag));

    // The place for the scalpel is enabled when the shoelace is taken. The cut leads on to
    // get_buckle, which removes the strap animation as it begins.
    shelf.Use("scalpel")
        .Plays(kBootStrap, "use_scalpel")
        .Leaves(EndPose(kBootStrap, "use_scalpel"))
        .LeadsTo("get_buckle");
    shelf.Get("buckle").Begins(Delete(kBootStrap)).Leaves(Delete("spr_mansion_tr_buckle"));
  }

  void DescribeEricsDoor() {
    auto& door = Zone("toericplace");

    // The pliers free two things: the iron button, which get_ironbutton picks up straight away,
    // and the place for the skull key. Resting on the first frame of use_key readies the door for
    // its next clip.
    door.Use("pliers_toericplace")
        .Plays(kEricsDoor, "use_pliers")
        .Sound("aud_use_pliers_mansion")
        .Leaves(FirstFrame(kEricsDoor, "use_key"), Delete("obj_toericplace_idle"))
        .Unlocks(Enable("spr_toericplace_ironbutton", "gfx_toericplace_skullkey_zone"))
        .Then(RunEvent("get_ironbutton"));
    door.Get("ironbutton").Leaves(Delete("spr_mansion_button"));

    door.Use("skullkey")
        .Plays(kEricsDoor, "use_key")
        .Leaves(FirstFrame(kEricsDoor, "click_key"))
        .Unlocks(Enable("gfx_toericplace_clk_scullkey_zone"))
        .LeadsTo("clk_scullkey");
    // The open door is shown at alpha 0 first, so that it fades in over half a second instead of
    // popping up as the close-up leaves. Leaves shows it again as part of the lasting state.
    door.Click("clk_scullkey")
        .Runs(Steps()
                  .Play(kEricsDoor, "click_key")
                  .Play(kEricsDoor, "open_door")
                  .Do(Alpha("spr_mansion_open_ho", 0), Show("spr_mansion_open_ho"), CloseZone())
                  .Fade("spr_mansion_open_ho", 1, 0.5))
        .Silent()
        .Leaves(EndPose(kEricsDoor, "open_door"), Show("spr_mansion_open_ho"))
        .Unlocks(Gate("gho_mansion_ericsecrets"))
        .Then(Tutorial("tutorial_hosparkles"));
    On("win_ericsecrets", ShutGate("gho_mansion_ericsecrets"));
  }
};

// Generates Made's members for Mansion, which nothing else in this file refers to by name.
template struct Made<Mansion>;

}  // namespace ashenveil
