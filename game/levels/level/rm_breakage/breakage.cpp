// The edge of the Breakage, where the story ends: the net, the duel, the rope and the choice.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/rules/hint_effects.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/sounds.h"
#include "game/rules/static_videos.h"
#include "game/shell/menu_actions.h"

namespace ashenveil {
namespace {

constexpr char kStandoff[] = "vid_breakage_vid_erik_tristan_static";
constexpr char kNetShot[] = "vid_breakage_vid_erik_crossbow_net";
constexpr char kHangingTristan[] = "vid_breakage_vid_tristan_static";
constexpr char kFallSite[] = "vid_breakage_gordonfall_static";
constexpr char kPeople[] = "obj_breakage_people";
constexpr double kBreath = 0.5;     // seconds between one part of the finale and the next
constexpr double kLastWords = 2.5;  // to read the last remark, which the film takes away
constexpr double kFilmCovers = 1;   // by then the video dialog has faded in over the whole ledge

// Whom the ember wakes. The number is in the names of the ending's window, video and sounds.
enum class Ending { kOlivia = 1, kAda = 2 };

std::string NumberOf(Ending ending) { return std::to_string(static_cast<int>(ending)); }
std::string WindowOf(Ending ending) { return "spr_breakage_window_" + NumberOf(ending); }

}  // namespace

class Breakage : public Location {
 public:
  using Location::Location;

  // The last event takes the player's choice, where the action of any other takes nothing.
  void Load() override {
    Location::Load();
    engine.actions.Add(name() + ".clk_outro3", [this](const Value& args) {
      Choose(args.At(0).AsInt() == static_cast<int>(Ending::kAda) ? Ending::kAda : Ending::kOlivia);
    });
  }

 private:
  void Describe() override {
    DescribeArrival();
    DescribeNet();
    DescribeDuel();
    DescribeRope();
    DescribeGordon();
    DescribeChoice();
  }

  void DescribeArrival() {
    Sights({"cairn", "town", "oldrope"});
    Opening().Unlocks(Alpha("spr_map_impl_breakage_tr", 1), Alpha("spr_map_impl_breakage_tr2", 0));

    Click("clk_firstbreakage").Unlocks(Enable("gfx_breakage_dlg_breakage_eric1_zone"));
    Talk({.name = "eric1", .phrases = 2, .figure = kStandoff, .voices = {"aud_eric_7_voc"}})
        .Completes({"clk_firstbreakage"})
        .Leaves(Delete("gfx_breakage_clk_firstbreakage_zone"))
        .Unlocks(Enable("spr_breakage_woodladder", "spr_breakage_crossbowpart3",
                        "gfx_breakage_crossbow_zone"))
        .Then(Theme("aud_danger1_mus"), Bbt("after_eric1"));
    OnOpen(RunEvent("dlg_breakage_eric1"));

    Get("woodladder")
        .Leaves(Delete("spr_breakage_woodladder_sh"))
        .Then(RunEvent("get_crossbowpart3"));
    Get("crossbowpart3").Leaves(Delete("spr_breakage_crossbowpart3_sh"));
  }

  void DescribeNet() {
    Use("crossbow")
        .Silent()
        .Runs(Steps()
                  .Do(Attach(kNetShot, kPeople), Delete(kStandoff))
                  .Wait(0.6)
                  .Do(Soundtrack("aud_erik_crossbow_net"))
                  .Video(kNetShot))
        .Leaves(Delete(kStandoff, kNetShot), Show("spr_breakage_erikundernet"),
                Attach(kHangingTristan, kPeople))
        .Unlocks(Enable("gfx_breakage_oliviastatue_breakage_zone"));
  }

  void DescribeDuel() {
    Use("oliviastatue_breakage")
        .Silent()
        .Unlocks(Gate("gmg_breakage_battle"))
        .Then(Enter("gmg_breakage_battle"));
    On("win_battle", ShutGate("gmg_breakage_battle"));

    Click("clk_afterbatle")
        .Sound("aud_use_oliviastatue_breakage")
        .Runs(Film("oliviya_erik"))
        .Leaves(Delete("spr_breakage_erikundernet"), Show("spr_breakage_erik_oliviya_rock"))
        .Unlocks(Gate("gzz_breakage_tristanzz"))
        .Then(Theme("aud_tention3_mus"));
    OnOpen(IfDone({"win_battle"}, RunEvent("clk_afterbatle")));
  }

  // Nothing is saved between the blade and Gordon's fall: a game left there resumes at the rope.
  void DescribeRope() {
    const Effect tristan_freed =
        All(ShutGate("gzz_breakage_tristanzz"), EndPose("anm_tristanzz_anm_use_rope", "use_rope"),
            Delete(kHangingTristan), Show("spr_breakage_tristan"));
    Zone("tristanzz")
        .Use("blade_tristanzz")
        .Sound("aud_use_blade_breakage")
        .Plays("anm_tristanzz_anm_use_rope", "use_rope")
        .Runs(Steps().Do(tristan_freed, CloseZone()).Wait(kBreath))
        .Runs(Film("emergence_gordona").Do(Theme("aud_tention1_mus")).Wait(kBreath))
        .Leaves(tristan_freed)
        .LeadsTo("dlg_breakage_gordon");
  }

  void DescribeGordon() {
    session.static_videos.VidStaticInit({.videos = {kFallSite},
                                         .place = name(),
                                         .span = {{"dlg_breakage_gordon"}, {"clk_outro3"}},
                                         .root = "obj_breakage_gordonfall_static_root"});
    AddEvent(EventKind::kTalk, "dlg_breakage_gordon")
        .Runs(Steps()
                  .Talk({.name = "gordon1", .phrases = 2, .voices = {"aud_gordon_4_voc"}})
                  .Do(Voice("aud_gordon_fall_in_abyss_voc")))
        .Runs(Film("gordon_fall_in_abyss"))
        .Leaves(Enable("obj_breakage_options"), Delete("obj_breakage_ash"))
        .Unlocks(Enable("gfx_breakage_clk_outro3_zone"))
        .Then(PlayStatic(kFallSite), Theme("aud_tention2_mus"));
  }

  void DescribeChoice() {
    for (const Ending ending : {Ending::kOlivia, Ending::kAda}) {
      Idle(WindowOf(ending), [this, ending] { Choose(ending); });
    }
    Click("clk_outro3")
        .ByCodeOnly()
        .Silent()
        .CustomHint([this] {
          session.hint_effects.HintShowAnm(WindowOf(Ending::kOlivia));
          session.hint_effects.HintShowAnm(WindowOf(Ending::kAda));
        })
        .Runs(Steps()
                  .Do(Bbt("beforeend"), [this] { DismissQuestion(); })
                  .Wait(kLastWords)
                  .Await([this](const Callback& next) { PlayEnding(next); }))
        .Then(Disable(name()), [this] { RollCredits(); });
  }

  void Choose(Ending ending) {
    ending_ = ending;
    RunEvent("clk_outro3").Apply(session);
  }

  void DismissQuestion() {
    const Ending other = ending_ == Ending::kOlivia ? Ending::kAda : Ending::kOlivia;
    // Its sleeper stays whole while the window's light dies: fading the portrait out would show the
    // ledge through her face.
    scene[WindowOf(other) + "_dusk"].FadeTo(1, kLastWords, Ease::kDecelerate);
    scene["txt_breakage_question"].Hide();  // the remark takes its place
  }

  void PlayEnding(const Callback& next) {
    const std::string film = "outro3_" + NumberOf(ending_);
    session.sounds.SoundVoice("aud_" + film + "_voc");
    Film(film).Run(session, next);
    // Nothing of the ledge shows again, so it lets go of its pictures once the film hides it,
    // rather than hold them under the whole film beside the film's own.
    Steps()
        .Wait(kFilmCovers)
        .Do(Disable(name()), [this] { engine.display.Unload(scene.PictureFiles(name())); })
        .Run(session);
  }

  void RollCredits() {
    session.static_videos.VidStaticDetach(kFallSite);
    session.hud_handlers.SetWidgetsVisible(false, /*fast=*/true);
    session.menu.MenuCredits();
  }

  static Steps Film(const std::string& film) {
    return Steps().Do(Soundtrack("aud_" + film)).Cutscene("vid_breakage_vid_" + film);
  }

  Ending ending_ = Ending::kOlivia;
};

template struct Made<Breakage>;

}  // namespace ashenveil
