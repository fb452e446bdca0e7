// The old music school a month on, where Eric hides by the fire: the bonus chapter begins and
// ends here.

#include <numbers>
#include <string>

#include "game/frames/idle_animal.h"
#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/interface/interface.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/music.h"
#include "game/rules/sounds.h"
#include "game/rules/static_videos.h"
#include "game/shell/menu_actions.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kIntro[] = "vid_entrypointext_vid_intro";
constexpr char kOutro[] = "vid_entrypointext_vid_outro";
constexpr char kEric[] = "vid_entrypointext_vid_eric_sick_static";
constexpr char kTristan[] = "vid_entrypointext_vid_tristan_static_196";
constexpr char kPoker[] = "anm_fireplaceext_anm_use_poker";
constexpr char kWicket[] = "anm_wicketext_anm";
constexpr char kGarden[] = "anm_entrypointext_open_door";
constexpr char kDrawer[] = "anm_commodeext_anm";
constexpr char kBeam[] = "anm_secondfloorext_anm";
constexpr double kIntroSkipDelay = 1;
constexpr double kIntroFade = 0.4;
constexpr double kDoorDelay = 0.5;
// The spade lies on the boards at this slant once it has come down.
constexpr double kSpadeAngle = 50.23 * std::numbers::pi / 180;

}  // namespace

class EntrypointExt : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    ambience = "aud_ruins_env";
    Sights({"window", "blackboard", "harp"});

    InitZz();
    DescribeArrival();
    DescribeEric();
    DescribeLadder();
    DescribeCommode();
    DescribeAquarium();
    DescribeFireplace();
    DescribeWicket();
    DescribeSecondFloor();
    DescribeCure();
  }

  // The five close-ups, and what two of them do while they are open: the goldfish in the tank
  // swims across now and then, and the fire crackles louder.
  void InitZz() {
    for (const char* zone :
         {"commodeext", "aquariumext", "fireplaceext", "wicketext", "secondfloorext"}) {
      Zone(zone);
    }
    Zone("aquariumext").OnOpen([this] { goldfish_.Start(); });
    Zone("aquariumext").OnClose([this] { goldfish_.Stop(); });
    Zone("fireplaceext").OnOpen(AddAmbience("aud_fire_env"));
    Zone("fireplaceext").OnPreClose(RemoveAmbience("aud_fire_env"));
  }

  // On the first entry the film plays on the room itself, before the room is ever seen; so it
  // takes no ambience until the second.
  void PreOpen() override {
    if (IsDone("opn_entrypointext"))
      Location::PreOpen();
    else
      StoryPlace::PreOpen();
    MirrorChest();
  }

  void DescribeArrival() {
    Opening()
        .Runs(Steps()
                  .Do(Voice("aud_intro4_voc"), Soundtrack("aud_intro4"))
                  .CutsceneInRoom(kIntro, kIntroSkipDelay)
                  .Do(SetHud(true, false),
                      [this] {
                        session.interface.DialogVideoSubtitleHide();
                        session.sounds.SoundVidStop();
                        session.music.SoundThemeStop();
                      })
                  .Fade(kIntro, 0, kIntroFade))
        .Leaves(Delete(kIntro))
        .Unlocks(Enable("gfx_entrypointext_dlg_entrypointext_ericext2_zone"));
    OnPreOpen(UnlessDone({"opn_entrypointext"}, SetHud(false, true), Attach(kIntro, name()),
                         Alpha(kIntro, 1)));

    session.static_videos.VidStaticInit({.videos = {kTristan},
                                         .place = name(),
                                         .span = {{"dlg_workshopext_tristanext5"}, {}},
                                         .root = "obj_entrypointext_tristan_vid_root"});
  }

  void DescribeEric() {
    Talk({.name = "ericext2",
          .phrases = 3,
          .figure = kEric,
          .voices = {"aud_eric_8_voc", "aud_eric_9_voc"}})
        .Unlocks(Enable("gfx_entrypointext_cureext_zone", "gzz_entrypointext_wicketext",
                        "gzz_entrypointext_fireplaceext", "gzz_entrypointext_aquariumext",
                        "gzz_entrypointext_commodeext", "gfx_entrypointext_woodladderext_zone"))
        .Then(Bbt("after_eric2"), Theme("aud_danger1_mus"));
  }

  void DescribeLadder() {
    Use("woodladderext")
        .Plays("anm_entrypointext_az_stair", "az_stair")
        .Sound("aud_use_woodladder_entrypoint")
        .Leaves(EndPose("anm_entrypointext_az_stair", "az_stair"))
        .Unlocks(Enable("gzz_entrypointext_secondfloorext"));
  }

  void DescribeCommode() {
    auto& commode = Zone("commodeext");
    commode.Get("glassext").Leaves(Delete("spr_commodeext_sh_glassext", "spr_entrypointext_glass"));
    commode.Use("roundhandleext")
        .Plays(kDrawer, "use_chest_handle")
        .Sound("aud_use_roundhandle_entrypoint")
        .Leaves(EndPose(kDrawer, "use_chest_handle"), Alpha("spr_entrypointext_zz_handle", 1))
        .Unlocks(Enable("gfx_commodeext_clk_roundhandleext_zone"));
    commode.Click("clk_roundhandleext")
        .Plays(kDrawer, "open")
        .Sound("aud_drawer_close")
        .Leaves(EndPose(kDrawer, "open"))
        .Unlocks(Gate("gho_entrypointext_commodehoext"));

    On("win_commodehoext",
       IfDone({"win_commodehoext"}, ShutGate("gho_entrypointext_commodehoext")));
  }

  // The scene gives the key and takes its own gate; here the gate only has to go for good.
  void win_commodehoext_for_entrypointext() {
    IfDone({"win_commodehoext"}, ShutGate("gho_entrypointext_commodehoext")).Apply(session);
  }

  // What the player has left open or taken in the chest of drawers shows in the room too.
  void MirrorChest() {
    const EventRecord* search = session.progress.RecordOf("win_commodehoext");
    if (!IsDone("opn_commodehoext") || !search || !search->state.IsMap()) return;
    // A listed thing holds 1 until it is found; the handle holds 2 until it is in place.
    const Value& state = search->state;
    if (state["ddd"].AsInt(1) == 0) {
      Delete("spr_entrypointext_ho_card_opencover", "spr_entrypointext_ho_card").Apply(session);
    }
    if (IsDone("win_commodehoext")) {
      Alpha("spr_entrypointext_ho_opencover_1", 0).Apply(session);
      Alpha("spr_entrypointext_ho_opencover_2", 0).Apply(session);
    } else {
      const double top = state["box_top"].AsBool() ? 1 : 0;
      Alpha("spr_entrypointext_ho_opencover_1", top).Apply(session);
      Alpha("spr_entrypointext_ho_card", top).Apply(session);
      Alpha("spr_entrypointext_ho_opencover_2", state["box_bottom"].AsBool() ? 1 : 0)
          .Apply(session);
    }
    if (state["ccc"].AsInt(2) < 2) Delete("spr_entrypointext_ho_handle").Apply(session);
    if (state["bbb"].AsInt(1) == 0) Delete("spr_entrypointext_ho_comb").Apply(session);
  }

  void DescribeAquarium() {
    auto& aquarium = Zone("aquariumext");
    aquarium.Get("rakeext").Leaves(Delete("spr_aquariumext_sh_rakeext", "spr_entrypointext_poker"));
    // The tumbler comes out of the tank full, and goes straight into the bag.
    aquarium.Use("glassext")
        .Plays("anm_aquariumext_anm_use_glass", "use_glass")
        .Sound("aud_use_glass_entrypoint")
        .Leaves(Delete("anm_aquariumext_anm_use_glass"))
        .LeadsTo("get_glasswithwaterext");
    aquarium.Get("glasswithwaterext");
    aquarium.Use("fishext")
        .Plays("anm_aquariumext_anm_use_fish", "use_fish")
        .Sound("aud_use_fish_entrypoint")
        .Leaves(EndPose("anm_aquariumext_anm_use_fish", "use_fish"),
                Delete("spr_entrypointext_cover_zz_close"),
                Alpha("spr_entrypointext_cover_zz_open", 1))
        .Unlocks(Enable("spr_aquariumext_puzzleext2"));
    aquarium.Get("puzzleext2").Leaves(Delete("spr_aquariumext_sh_puzzleext2"));
  }

  void DescribeFireplace() {
    auto& fireplace = Zone("fireplaceext");
    fireplace.Use("rakeext")
        .Plays(kPoker, "use_poker")
        .Sound("aud_use_rake_entrypoint")
        .Leaves(EndPose(kPoker, "use_poker"), Delete("spr_entrypointext_roundhandleext"),
                Alpha("spr_entrypointext_handle_zz", 1))
        .Unlocks(Enable("gfx_fireplaceext_glasswithwaterext_zone"));
    // The knob comes out of the embers too hot to hold, until the water has cooled it.
    fireplace.Use("glasswithwaterext")
        .Runs(Steps()
                  .Do(StartClip(kPoker, "use_poker1"))
                  .Play("anm_fireplaceext_anm_use_water", "use_water"))
        .Sound("aud_use_glasswithwater_entrypoint")
        .Leaves(Delete("anm_fireplaceext_anm_use_water"), EndPose(kPoker, "use_poker1"),
                Show("spr_fireplaceext_sh_roundhandleext"),
                Activate("spr_fireplaceext_sh_roundhandleext"))
        .Unlocks(Enable("spr_fireplaceext_roundhandleext"));
    fireplace.Get("roundhandleext")
        .Leaves(Delete("spr_fireplaceext_sh_roundhandleext", "spr_entrypointext_handle_zz"));
    fireplace.Use("corkscrewhandleext")
        .Plays("anm_fireplaceext_anm_use_corkscrew", "use_corkscrew")
        .Sound("aud_use_corkscrewhandle_entrypoint")
        .Leaves(Delete("anm_fireplaceext_anm_use_corkscrew", "spr_fireplaceext_spiral"))
        .LeadsTo("get_corkscrewext");
    fireplace.Get("corkscrewext").Leaves(Delete("spr_entrypointext_corkscrew"));
  }

  void DescribeWicket() {
    auto& wicket = Zone("wicketext");
    wicket.Get("screwdriverext")
        .Leaves(Delete("spr_wicketext_tr_key", "spr_wicketext_sh_screwdriverext",
                       "spr_entrypointext_srew_tr"))
        .Unlocks(Enable("gfx_wicketext_wicketkeyext_zone"));
    // The close-up goes first, so that the player sees the garden door swing open in the room.
    wicket.Use("wicketkeyext")
        .Runs(Steps()
                  .Play(kWicket, "use_key")
                  .Do(CloseZone())
                  .Wait(kDoorDelay)
                  .Play(kGarden, "open_door"))
        .Sound("aud_use_wicketkey_entrypoint")
        .Leaves(EndPose(kWicket, "use_key"), EndPose(kGarden, "open_door"))
        .Unlocks(Gate("grm_entrypointext_watermillext"));
  }

  void DescribeSecondFloor() {
    auto& loft = Zone("secondfloorext");
    loft.Get("booksext")
        .Leaves(Delete("spr_secondfloorext_sh_booksext", "spr_entrypointext_book_tr"))
        .Unlocks(Enable("spr_secondfloorext_puzzleext1"));
    loft.Get("puzzleext1")
        .Leaves(Delete("spr_secondfloorext_sh_puzzleext1", "spr_entrypointext_puzzleext1"));
    loft.Use("hookext")
        .Plays(kBeam, "use_hook")
        .Sound("aud_use_hook_entrypoint")
        .Leaves(EndPose(kBeam, "end_hook"), Show("spr_secondfloorext_sh_spadeext"),
                Alpha("spr_secondfloorext_sh_spadeext", 1), Delete("spr_entrypointext_spadeext"))
        .Unlocks(Enable("spr_secondfloorext_spadeext"), Alpha("spr_secondfloorext_spadeext", 1));
    loft.Get("spadeext").Leaves(Delete("spr_secondfloorext_sh_spadeext")).Then([this] {
      scene["spr_secondfloorext_spadeext"].SetAng(kSpadeAngle);
    });
  }

  // The cure, the film of Eric's mending, and the credits, which store the chapter as won.
  void DescribeCure() {
    Use("cureext")
        .Runs(Steps()
                  .Do(Soundtrack("aud_clk_outro_entrypoint"), Voice("aud_clk_outro_entrypoint_voc"))
                  .Cutscene(kOutro))
        .Silent()
        .LeadsTo("clk_outroext");
    Click("clk_outroext").ByCodeOnly().Silent().Then(SetHud(false, true), [this] {
      scene[name()].SetColor({0, 0, 0});
      session.menu.MenuCredits();
    });
  }

  IdleAnimal goldfish_{session,
                       {.object = "anm_aquariumext_anm_idle_fish",
                        .clips = {"idle_fish"},
                        .timer = "tmr_aquariumext_anm_idle",
                        .first_delay = {3, 5},
                        .pause = {5, 10}}};
};

template struct Made<EntrypointExt>;

}  // namespace ashenveil
