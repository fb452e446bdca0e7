// Gordon's trophy room, where Eric has locked Olivia in a glass case on the highest shelf.

#include "game/frames/chapter.h"
#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/rules/static_videos.h"

namespace ashenveil {
namespace {

// The three names that follow are each used in several places below. The shut case, for one, is
// registered, paused, resumed, faded, detached and deleted by this name, so those calls have to
// agree.
constexpr char kShutCase[] = "vid_tradingroom_vid_oliviya_glassbox";
constexpr char kOpeningCase[] = "anm_tradingroom_anm_use_bronzekey";
constexpr char kFreedOlivia[] = "anm_tradingroom_oliviastatue4";
constexpr char kSmallOlivia[] = "spr_tradingroom_oliviya";

// A drawer of the commode. It slides out for its fitting, and shuts again once it is empty.
struct Drawer {
  // The item that opens the drawer is also part of its clip names: commodehandle gives the
  // animation anm_commode_anm_use_commodehandle and the clip use_commodehandle.
  std::string fitting;
  std::string closing_clip;
  std::string front;   // shields what the open drawer hides
  // It goes into the names as it stands, so "midle" gives spr_tradingroom_open_midle and
  // spr_tradingroom_close_midle.
  std::string height;  // in the names of its pictures in the room

  std::string Clips() const { return "anm_commode_anm_use_" + fitting; }

  // An open drawer rests on the first frame of its closing clip, not the last of its opening one,
  // so Closing starts from the pose that is already on screen.
  Effect Open() const {
    return All(FirstFrame(Clips(), closing_clip), Enable(front),
               Show("spr_tradingroom_open_" + height));
  }
  Steps Closing() const { return Steps().Play(Clips(), closing_clip); }
  // The end pose is that of the clip Closing plays. The room's open picture is exchanged for the
  // closed one here, which undoes what Open showed.
  Effect Shut() const {
    return All(EndPose(Clips(), closing_clip), Delete("spr_tradingroom_open_" + height),
               Show("spr_tradingroom_close_" + height));
  }
};

}  // namespace

class TradingRoom : public Location {
 public:
  using Location::Location;

 private:
  // The parts depend on one another through their items. The window gives amuletinfinity for the
  // middle drawer, that drawer gives bronzekey for the glass case, and the talk after the case is
  // opened gives amuletdrop for the bottom drawer. The window's pegasuspart opens a cover of the
  // casket.
  void Describe() override {
    DescribeArrival();
    DescribeGlassCase();
    DescribeWindow();
    DescribeCasket();
    DescribeCommode();
  }

  void DescribeArrival() {
    Sights({"stag", "guns", "cradle"});
    // The span ends with use_bronzekey, the event that opens the case, so the two names must stay
    // in step.
    session.static_videos.VidStaticInit({.videos = {kShutCase},
                                         .place = name(),
                                         .sfx = {"aud_oliviya_glassbox"},
                                         .min_delay = 5,
                                         .max_delay = 12,
                                         .span = {.until = {"use_bronzekey"}},
                                         .sfx_rnd = {"aud_olivia_5_voc"},
                                         .root = "obj_tradingroom_vid_oliviya_root"});

    Click("clk_firsttradingroom")
        .Unlocks(Enable("gfx_tradingroom_dlg_tradingroom_oliviastatue3_zone"));
    // The talk completes clk_firsttradingroom itself and deletes its zone, so no click is left
    // over afterwards. The close-ups and the gate are unlocked by the talk, not by that click. The
    // video paused at phrase 1 is started again in Then.
    Talk({.name = "oliviastatue3",
          .phrases = 2,
          .voices = {"aud_olivia_6_voc"},
          .cues = {{1, PauseStatic(kShutCase)}}})
        .Completes({"clk_firsttradingroom"})
        .Leaves(Delete("gfx_tradingroom_clk_firsttradingroom_zone"))
        .Unlocks(Enable("gfx_tradingroom_woodladder_zone", "gzz_tradingroom_window",
                        "gzz_tradingroom_oakcasket", "gzz_tradingroom_commode"),
                 Gate("grm_tradingroom_hunterhome"))
        .Then(PlayStatic(kShutCase), Bbt("after_prisonedstatue"), Theme("aud_tention3_mus"));
    OnOpen(RunEvent("dlg_tradingroom_oliviastatue3"));
  }

  void DescribeGlassCase() {
    Use("woodladder")
        .Plays("anm_tradingroom_anm_use_woodladder", "use_woodladder")
        .Leaves(EndPose("anm_tradingroom_anm_use_woodladder", "use_woodladder"))
        .Unlocks(Enable("gfx_tradingroom_bronzekey_zone"));

    // The opening animation fades in over the paused video before the video fades out, so there is
    // no moment with neither on screen. The sound is a step of its own, placed after both fades to
    // go with the movement. The video is detached last.
    Use("bronzekey")
        .Silent()
        .Runs(Steps()
                  .Do(PauseStatic(kShutCase), FirstFrame(kOpeningCase, "use_bronzekey"),
                      Alpha(kOpeningCase, 0))
                  .Fade(kOpeningCase, 1, 0.2)
                  .Fade(kShutCase, 0, 0.2)
                  .Do(Sfx("aud_use_bronzekey_tradingroom"))
                  .Play(kOpeningCase, "use_bronzekey")
                  .Do(DetachStatic(kShutCase)))
        .LeadsTo("dlg_tradingroom_oliviastatue4");

    // The talk below hands this over as its gift.
    Get("amuletdrop").ByCodeOnly();
    const auto pocket_olivia = [this] {
      Chapter::Of(session).items.Give("dlg_tradingroom_oliviastatue4", "oliviastatue",
                                      kSmallOlivia);
    };
    // Phrase 2 plays "give", and phrase 3 goes on with "give_end" and brings the gift, so a phrase
    // added earlier would shift the cues and gift_line together. The shut case was merely faded
    // and detached by the key, and is deleted here. The small Olivia is shown before pocket_olivia
    // passes that same sprite to Give.
    Talk({.name = "oliviastatue4",
          .phrases = 3,
          .voices = {"aud_olivia_7_voc", "aud_olivia_7_voc"},
          .cues = {{2, Locked(Steps().Play(kFreedOlivia, "give"))},
                   {3, StartClip(kFreedOlivia, "give_end")}},
          .gift = "get_amuletdrop",
          .gift_line = 3})
        .Leaves(Delete(kShutCase), EndPose(kOpeningCase, "use_bronzekey"))
        .Unlocks(Show(kSmallOlivia), pocket_olivia)
        .Then(Bbt("after_oliviastatue4"), Theme("aud_tention2_mus"));
  }

  void DescribeWindow() {
    auto& window = Zone("window");
    // The type is spelled out because with auto the items would be plain character pointers, which
    // + cannot join to a literal.
    for (const std::string item : {"gordonnotes", "pegasuspart"}) {
      window.Get(item).Leaves(Delete("spr_window_" + item + "_st", "spr_tradingroom_" + item));
    }
    // Two clips of one animation are played in turn, so the pose left behind is the end of the
    // second.
    window.Use("vinegar")
        .Plays("anm_window_anm", "use_vinegar")
        .Plays("anm_window_anm", "cklic_vinegar")
        .Leaves(
            Show("gfx_window_amuletinfinity", "gfx_window_nippers", "spr_tradingroom_open_window"),
            EndPose("anm_window_anm", "cklic_vinegar"), Delete("spr_tradingroom_close_window"))
        .Unlocks(Enable("spr_window_nippers", "spr_window_amuletinfinity"));
    // These two have pictures ending in _sh where the pair above has _st, hence a second loop.
    for (const std::string item : {"nippers", "amuletinfinity"}) {
      window.Get(item).Leaves(Delete("spr_window_" + item + "_sh", "spr_tradingroom_" + item));
    }
  }

  void DescribeCasket() {
    DescribeCover("1", "pegasuspart", "use_pegasus", "deer2");
    DescribeCover("2", "unicornfigurine", "use_unicorn", "roller");
  }

  // For "1" and "pegasuspart", the figurine names the item used, while use_pegasus names both the
  // animation anm_oakcasket_anm_use_pegasus and its clip. The prize is enabled as the first step,
  // before the cover begins to move, and again as part of what the event unlocks.
  void DescribeCover(const std::string& number, const std::string& figurine,
                     const std::string& clip, const std::string& prize) {
    auto& casket = Zone("oakcasket");
    const std::string cover = "anm_oakcasket_anm_" + clip;
    const Effect offer_prize = Enable("spr_oakcasket_" + prize);
    casket.Use(figurine)
        .Sound("aud_use_pegasuspart_tradingroom")
        .Runs(Steps().Do(offer_prize).Play(cover, clip))
        .Leaves(EndPose(cover, clip), Hide("spr_tradingroom_cover_" + number),
                Show("spr_tradingroom_open_cover_" + number))
        .Unlocks(offer_prize);
    casket.Get(prize).Leaves(Delete("spr_oakcasket_sh_" + prize));
  }

  void DescribeCommode() {
    // The sockets open from the top down: emptying this drawer enables the zone for
    // amuletinfinity, and emptying the middle one enables the zone for amuletdrop.
    const Drawer top{"commodehandle", "close_commodehandle1", "spr_commode_box01_trtr", "up"};
    Fit(top).Leaves(Show("spr_commode_monogramh_sh")).Unlocks(Enable("spr_commode_monogramh"));
    Empty(top, "monogramh").Unlocks(Enable("gfx_commode_amuletinfinity_zone"));

    const Drawer middle{"amuletinfinity", "close_amuletinfinity1", "spr_commode_box02_trtr",
                        "midle"};
    Fit(middle)
        .Leaves(Show("spr_commode_bronzekey_sh"))
        .Unlocks(Enable("spr_commode_bronzekey", "spr_commode_lettery"));
    // The key has a shadow picture, shown when the drawer was fitted, that has to go with it. The
    // letter was given none.
    TakeOneOfTwo(middle, "bronzekey", "get_lettery").Begins(Delete("spr_commode_bronzekey_sh"));
    TakeOneOfTwo(middle, "lettery", "get_bronzekey");

    const Drawer bottom{"amuletdrop", "close_amuletdrop1", "spr_commode_box03_trtr", "down"};
    Fit(bottom).Leaves(Show("spr_commode_bowstring_sh")).Unlocks(Enable("spr_commode_bowstring"));
    Empty(bottom, "bowstring");
  }

  StoryEvent& Fit(const Drawer& drawer) {
    return Zone("commode")
        .Use(drawer.fitting)
        .Sound("aud_use_commodehandle_tradingroom")
        .Plays(drawer.Clips(), "use_" + drawer.fitting)
        .Leaves(drawer.Open());
  }

  // The front and the item's shadow are deleted before the closing clip runs, so neither is left
  // standing over the moving drawer.
  StoryEvent& Empty(const Drawer& drawer, const std::string& item) {
    return Zone("commode")
        .Get(item)
        .Sound("aud_drawer_close")
        .Begins(Delete(drawer.front, "spr_commode_" + item + "_sh"))
        .Runs(drawer.Closing())
        .Leaves(drawer.Shut());
  }

  // Whichever is taken second shuts the drawer, and uncovers the socket below it.
  StoryEvent& TakeOneOfTwo(const Drawer& drawer, const std::string& item,
                           const std::string& other) {
    // The sound is among the conditional steps, because the first item taken leaves the drawer
    // open and silent.
    const Steps closing = Steps().Do(Sfx("aud_drawer_close")) += drawer.Closing();
    // If lettery is taken first, get_bronzekey is not done and the four conditions do nothing.
    // Taking bronzekey then finds get_lettery done, so the front goes, the drawer closes and the
    // next zone is enabled. Both events carry the same conditions, so the order of taking does not
    // matter.
    return Zone("commode")
        .Get(item)
        .Silent()
        .Begins(IfDone({other}, Delete(drawer.front)))
        .Runs(Steps().IfDone({other}, closing))
        .Leaves(IfDone({other}, drawer.Shut()))
        .Unlocks(IfDone({other}, Enable("gfx_commode_amuletdrop_zone")));
  }
};

// Instantiating the template explicitly has its members compiled for this room, though no code
// here calls them.
template struct Made<TradingRoom>;

}  // namespace ashenveil
