// The statue park, where Maya is pinned by a falling statue and changes sides.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_statuepark/coin_slide_puzzle.h"
#include "game/rules/static_videos.h"

namespace ashenveil {
namespace {

constexpr char kMayaRoot[] = "obj_staruepark_vid_maya_root";
constexpr char kMayaPinned[] = "vid_statuepark_vid_maya_tryout_static_85";
constexpr char kMayaFreed[] = "vid_statuepark_vid_maya_help_231";
constexpr char kMayaLeaves[] = "vid_statuepark_vid_maya_go_out_260";

}  // namespace

// Maya's story and the search run side by side. The barn gives the nuts for the squirrel, the
// scrap that frees Maya and goldcoin1; the squirrel's oak gives goldcoin2. Both coins go into the
// garden door, whose puzzle opens the way to the garden.
class StatuePark : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    Sights({"ada", "sleepers", "plinth"});
    DescribeFall();
    DescribeRescue();
    DescribeSquirrel();
    DescribeBarn();
    DescribeGardenDoor();
  }

  // Nothing is marked until Maya has spoken, so a visit that is cut short begins again.
  void DescribeFall() {
    // Keeps the pinned Maya in the park from the end of her first talk to the end of her second,
    // on every visit in between.
    session.static_videos.VidStaticInit(
        {.videos = {kMayaPinned},
         .place = name(),
         .span = {{"dlg_statuepark_maya1"}, {"dlg_statuepark_maya2"}},
         .root = kMayaRoot});

    Opening().Runs(Steps().Wait(0)).LeadsTo("clk_statueparkfirst");
    // The static video is started by hand here, because its span begins only with
    // dlg_statuepark_maya1, which is still to come.
    Click("clk_statueparkfirst")
        .Runs(Steps().Cutscene("vid_statuepark_maya_fall_330").Do(PlayStatic(kMayaPinned)))
        .Unlocks(Enable("gfx_statuepark_dlg_statuepark_maya1_zone"))
        .LeadsTo("dlg_statuepark_maya1");
    Talk({.name = "maya1",
          .phrases = 2,
          .voices = {"aud_maya_1_voc", "aud_maya_1_voc"},
          .cues = {{1, StartClip("anm_statuepark_maya1", "give")},
                   {2, StartClip("anm_statuepark_maya1", "give_end")}},
          .gift = "get_promt",
          .gift_line = 2})
        .Unlocks(Enable("spr_statuepark_promt", "gfx_statuepark_scrap_zone"))
        .Then(Bbt("after_mayafall"), Theme("aud_tention3_mus"));
    Get("promt");
  }

  void DescribeRescue() {
    // The pinned figure is detached before the next video is attached to the same root, or two
    // Mayas would be seen at once.
    Use("scrap")
        .Runs(
            Steps().Do(DetachStatic(kMayaPinned), Attach(kMayaFreed, kMayaRoot)).Video(kMayaFreed))
        .LeadsTo("dlg_statuepark_maya2");
    // The steps run after the talk and swap her videos in the same way, one deleted before the
    // next is attached. From the second cue on the sad figure is in sight, so the third must
    // address it too.
    Talk({.name = "maya2",
          .phrases = 3,
          .voices = {"aud_maya_2_voc", "aud_maya_3_voc"},
          // Her face changes at once: a cross-fade of two whole figures would show two heads.
          .cues = {{2, All(CrossFade("anm_statuepark_maya2", "anm_statuepark_maya2_sad", 0),
                           StartClip("anm_statuepark_maya2_sad", "give_promt"))},
                   {3, StartClip("anm_statuepark_maya2_sad", "give_end")}},
          .gift = "get_masks3",
          .gift_line = 3})
        .Runs(Steps()
                  .Do(Delete(kMayaFreed), Attach(kMayaLeaves, kMayaRoot), Sfx("aud_maya_leaves"))
                  .Video(kMayaLeaves))
        .Leaves(Show("spr_statuepark_statue_trash"), Delete(kMayaLeaves))
        .Unlocks(Enable("spr_statuepark_masks3"))
        .Then(Bbt("after_maya2"));
    Get("masks3");
  }

  void DescribeSquirrel() {
    auto& oak = Zone("squirrel");

    oak.Use("nuts")
        .Plays("anm_squirrel_anm_nut", "use_nut")
        .Leaves(Delete("spr_statuepark_cover_1"), Show("spr_statuepark_squirrel_bough"),
                EndPose("anm_squirrel_anm_nut", "use_nut"))
        .Unlocks(Enable("spr_squirrel_goldcoin2"));
    oak.Get("goldcoin2").Leaves(Delete("spr_squirrel_sh_goldcoin2", "spr_statuepark_goldcoin2"));

    constexpr char kBranch[] = "anm_squirrel_anm_branch";
    // Three clips on one branch play in turn, and then the branch is deleted. The slingshot is
    // enabled first and then taken by RunEvent, without a click.
    oak.Use("blade_squirrel")
        .Runs(Steps()
                  .Play(kBranch, "use_blade")
                  .Play(kBranch, "use_blade1")
                  .Play(kBranch, "use_blade2"))
        .Sound("aud_use_blade_statuepark")
        .Leaves(Delete(kBranch))
        .Unlocks(Enable("spr_squirrel_brokenslingshot"))
        .Then(RunEvent("get_brokenslingshot"));
    // Applies to the pickup that the blade sets off, and clears the copy in the room.
    oak.Get("brokenslingshot").Leaves(Delete("spr_statuepark_brokenslingshot"));

    oak.Use("fungus")
        .Plays("anm_squirrel_anm_mushroom", "use_fungus")
        .Sound("aud_use_nuts_statuepark")
        .Leaves(Delete("spr_statuepark_cover_2"), Show("spr_statuepark_hedgehog_aside"),
                EndPose("anm_squirrel_anm_mushroom", "use_fungus"))
        .Unlocks(Enable("spr_squirrel_masks2"));
    oak.Get("masks2").Leaves(Delete("spr_squirrel_sh_masks2", "spr_statuepark_masks2"));
  }

  void DescribeBarn() {
    auto& barn = Zone("barn");

    // This object only gives a remark. Taking the nuts deletes it and enables
    // gfx_barn_dogfigurine_zone, so the figurine can be used only after that.
    barn.Idle("obj_barn_dogfigurine_zone", Bbt("barn_locker"));
    barn.Get("nuts")
        .Leaves(Delete("spr_barn_sh_nuts", "obj_barn_dogfigurine_zone", "spr_statuepark_nuts"))
        .Unlocks(Enable("gfx_barn_dogfigurine_zone"));
    // The dog comes to rest on the first frame of another clip, end_dog, and not on the last frame
    // of use_dog. Its wrench and coin have shadows in the zone and copies in the room, and each
    // Get below deletes both.
    barn.Use("dogfigurine")
        .Plays("anm_barn_anm", "use_dog")
        .Leaves(Show("spr_barn_sh_wrench", "spr_barn_sh_goldcoin1", "spr_statuepark_paw_up",
                     "spr_statuepark_dog"),
                FirstFrame("anm_barn_anm", "end_dog"), Delete("spr_statuepark_paw"))
        .Unlocks(Enable("spr_barn_wrench", "spr_barn_goldcoin1"));
    barn.Get("goldcoin1").Leaves(Delete("spr_barn_sh_goldcoin1", "spr_statuepark_goldcoin1"));
    barn.Get("wrench").Leaves(Delete("spr_barn_sh_wrench", "spr_statuepark_wrench"));

    // Sweeping uncovers the magnet and the scrap, the latter being what the rescue needs.
    barn.Use("panicle")
        .Plays("anm_barn_anm_broom", "use_broom")
        .Leaves(Show("spr_barn_sh_scrap", "spr_barn_sh_magnet"),
                FirstFrame("anm_barn_anm_broom", "end_broom"), Delete("spr_statuepark_trash"))
        .Unlocks(Enable("spr_barn_magnet", "spr_barn_scrap"));
    barn.Get("magnet").Leaves(Delete("spr_barn_sh_magnet", "spr_statuepark_magnet"));
    barn.Get("scrap").Leaves(Delete("spr_barn_sh_scrap", "spr_statuepark_scrap"));
  }

  void DescribeGardenDoor() {
    auto& door = Zone("togarden");

    // As with the slingshot, the figurine goes to the player by RunEvent as soon as the forceps
    // have been used. It is then needed in the barn.
    door.Use("forceps_togarden")
        .Plays("anm_togarden_anm", "use_forceps")
        .Sound("aud_use_forceps_statuepark")
        .Leaves(Delete("anm_togarden_anm"))
        .Unlocks(Enable("spr_togarden_dogfigurine"))
        .Then(RunEvent("get_dogfigurine"));
    door.Get("dogfigurine").Leaves(Delete("spr_statuepark_dog_door"));

    // The clip numbers run one behind the items: goldcoin1 plays use_goldcoin, and goldcoin2 plays
    // use_goldcoin1.
    door.Use("goldcoin1")
        .Plays("anm_togarden_anm_1", "use_goldcoin")
        .Leaves(EndPose("anm_togarden_anm_1", "use_goldcoin"));
    door.Use("goldcoin2")
        .Plays("anm_togarden_anm_2", "use_goldcoin1")
        .Sound("aud_use_goldcoin1_statuepark")
        .Leaves(EndPose("anm_togarden_anm_2", "use_goldcoin1"));

    // Either coin may come first; the puzzle needs the events of both.
    const EventList both_coins{"use_goldcoin1", "use_goldcoin2"};
    door.OnPreOpen(IfDone(both_coins, Show("spr_togarden_back_mmg_over")));
    // The two animations still hold the inserted coins in their end pose, so they are deleted when
    // the puzzle begins and shows coins of its own. After the win the zone closes first, so the
    // door is seen to fade in the park, and then the gate to the garden opens.
    door.Win<CoinSlidePuzzle>("togarden",
                              {.needs = both_coins, .overlay = true, .opens_itself = true})
        .Begins(Delete("anm_togarden_anm_1", "anm_togarden_anm_2"))
        .Runs(Steps().Do(CloseZone()).Fade("obj_statuepark_backdoor", 0, 0.5))
        .Silent()
        .Leaves(Delete("spr_statuepark_backdoor_1", "spr_statuepark_backdoor_2"))
        .Unlocks(Gate("grm_statuepark_garden"));
  }
};

// Instantiated here because the class is defined in this file alone.
template struct Made<StatuePark>;

}  // namespace ashenveil
