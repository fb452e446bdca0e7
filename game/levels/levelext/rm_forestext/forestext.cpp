// Blackthorn Wood, on the way to the marsh: a carved dragon, a weeping pine, a hemp snare and a
// fallen tree across the path.

#include "engine/preload.h"
#include "game/frames/chapter.h"
#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/levelext/rm_forestext/tag_puzzle.h"
#include "game/rules/item_use.h"
#include "game/shell/event_queue.h"
#include "game/shell/news.h"

namespace ashenveil {
namespace {

constexpr char kVideo[] = "vid_forestext_fall_tree_330";
constexpr char kGameGate[] = "gmg_forestext_woodyext";
constexpr char kTree[] = "anm_forestext_anim_tree";

}  // namespace

class ForestExt : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    ambience = "aud_forest_env";
    DescribeArrival();
    DescribeWayOn();
    DescribeDragon();
    DescribePine();
    DescribeSnare();
  }

  // The tree comes down across the path as I arrive; the wood only opens up after that.
  void DescribeArrival() {
    Sights({"moon", "owl"});
    OnPreOpen(UnlessDone({"clk_firstenterext1"}, [this] { PreloadPictures(engine, kVideo); }));
    // The first visit is only marked: its text waits for the end of the film.
    Opening().Flow([this] {
      session.progress.SetEventDone("opn_forestext");
      session.queue.CallEventHandler("opn_forestext");
    });

    Click("clk_firstenterext1")
        .Sound("aud_clk_firstenter1_forest")
        .Runs(Steps().Cutscene(kVideo))
        .Leaves(Delete("obj_forestext_previd"), Show("obj_forestext_postvid"), Enable(kTree))
        .Unlocks(Enable("gzz_forestext_tomargeext", "gzz_forestext_dragonext",
                        "gzz_forestext_flowerext", "gzz_forestext_hempext"))
        .Then(Bbt("opn_forestext"), Theme("aud_tention2_mus"));

    Idle(kTree, StartClip(kTree, "sway"), Bbt("forestext_pine"));
    // A room under a close-up waits, and so would a sway that was under way: the tree is left at
    // rest instead, as the wood is after a load.
    session.news.subroom_changed.Listen([this](const std::string& subroom) {
      if (!subroom.empty()) FirstFrame(kTree, "sway").Apply(session);
    });
  }

  // Three cuts through the fallen trunk clear the way. The saw is lent to the cuts, and comes back
  // afterwards if the pine still needs it.
  void DescribeWayOn() {
    auto& way = Zone("tomargeext");
    const std::string saw = "anm_tomargeext_anm";

    way.Get("twigext")
        .Leaves(Delete("spr_tomargeext_sh_twigext"))
        .Unlocks(Enable("gfx_tomargeext_sawext_tomargeext_zone"));
    way.Use("sawext_tomargeext")
        .KeepsItem()
        .Plays(saw, "use_saw")
        .Sound("aud_use_saw_forest")
        .Leaves(EndPose(saw, "use_saw"))
        .Unlocks(Withdraw("inv_sawext"), Enable("gfx_tomargeext_clk_tomargeext1_zone"));
    for (const int cut : {1, 2}) {
      const std::string clip = "use_saw" + std::to_string(cut);
      way.Click("clk_tomargeext" + std::to_string(cut))
          .Plays(saw, clip)
          .Sound("aud_use_saw_forest")
          .Leaves(EndPose(saw, clip))
          .Unlocks(Enable("gfx_tomargeext_clk_tomargeext" + std::to_string(cut + 1) + "_zone"));
    }
    way.Click("clk_tomargeext3")
        .Plays(saw, "use_saw3")
        .Sound("aud_use_saw_forest")
        .Leaves(EndPose(saw, "use_saw3"), Delete("spr_forestext_vetki"))
        .Unlocks(Gate("grm_forestext_margeext"), [this] {
          Chapter::Of(session).items.Give("get_sawext", "sawext", "");
          session.item_use.ProcessMultiUseAll("inv_sawext", "sawext_tomargeext");
        });
  }

  // The dragon carved into the old stump: a jaw to prop open, a fang and an eye to put back.
  void DescribeDragon() {
    auto& dragon = Zone("dragonext");

    dragon.Get("grindstoneext")
        .Leaves(Delete("spr_dragonext_sh_grindstoneext", "spr_forestext_tr_grindstoneext"))
        .Unlocks(Enable("gfx_dragonext_flameeyeext_zone"));
    dragon.Use("twigext")
        .Begins(Show("spr_dragonext_clipext"))
        .Plays("anm_dragonext_anm_branch", "branch")
        .Sound("aud_use_twig_forest")
        .Leaves(EndPose("anm_dragonext_anm_branch", "branch"),
                Show("gfx_dragonext_clipext", "spr_forestext_tr_open", "spr_forestext_tr_cliext"))
        .Unlocks(Enable("spr_dragonext_clipext"));
    dragon.Get("clipext").Leaves(Delete("spr_forestext_tr_cliext"));
    dragon.Use("fangext")
        .Begins(Show("spr_dragonext_traceext", "spr_dragonext_sh_traceext"))
        .Plays("anm_dragonext_anm_tooth", "fang")
        .Sound("aud_use_fang_forest")
        .Leaves(
            EndPose("anm_dragonext_anm_tooth", "fang"),
            Show("gfx_dragonext_traceext", "spr_forestext_tr_fang", "spr_forestext_tr_traceext"),
            Delete("spr_forestext_tr_mouth", "spr_forestext_tr_traceext2"))
        .Unlocks(Enable("spr_dragonext_traceext"));
    dragon.Get("traceext").Leaves(Delete("spr_dragonext_sh_traceext", "spr_forestext_tr_traceext"));
    dragon.Use("flameeyeext")
        .Begins(Show("spr_dragonext_winderext"))
        .Plays("anm_dragonext_anm_winder", "use_eye")
        .Sound("aud_use_flameeye_forest")
        .Leaves(
            EndPose("anm_dragonext_anm_winder", "use_eye"),
            Show("gfx_dragonext_winderext", "spr_forestext_tr_eye", "spr_forestext_tr_winderext"),
            Delete("spr_forestext_tr_winderdoor"))
        .Unlocks(Enable("spr_dragonext_winderext"));
    dragon.Get("winderext").Leaves(Delete("spr_forestext_tr_winderext"));
  }

  // The hollow of the weeping pine, its rim carved with flowers: a thorn plug, five bottles that
  // want their tags in the right order, and two kinds of resin.
  void DescribePine() {
    auto& pine = Zone("flowerext");
    const std::string bottles = "anm_flowerext_anm_bottles";
    const std::string resin = "anm_flowerext_anm_resin";
    const std::string tags = "obj_flowerext_win_flowerext_nozoom";
    const Effect open_chisel =
        IfDone({"get_bagext", "win_flowerext"}, Enable("gfx_flowerext_chiselext_zone"));

    pine.Idle("obj_flowerext_clk_bottles", Bbt("flowerext_thorns"));
    pine.Idle(resin, Bbt("flowerext_resin"));

    pine.Use("sawext_flowerext")
        .Begins(Show("spr_flowerext_bagext", "spr_flowerext_screwext", "spr_flowerext_sh_bagext",
                     "spr_flowerext_sh_screwext"))
        .Plays("anm_flowerext_anm_saw", "use_saw")
        .Sound("aud_use_saw_forest1")
        .Leaves(Delete("spr_forestext_tr_flower", "obj_flowerext_clk_bottles"),
                Show("gfx_flowerext_bagext", "gfx_flowerext_screwext"),
                EndPose("anm_flowerext_anm_saw", "use_saw"), Layer("anm_flowerext_anm_saw", 4))
        .Unlocks(Enable("spr_flowerext_bagext", "spr_flowerext_screwext",
                        "gfx_flowerext_clk_tagext_zone"));
    // One click on the bag takes the screw that lies on it as well.
    pine.Get("bagext")
        .Leaves(Delete("spr_flowerext_sh_bagext", "spr_forestext_tr_bag"), InputOn(resin))
        .Unlocks(open_chisel)
        .Then(RunEvent("get_screwext"));
    pine.Get("screwext").Leaves(Delete("spr_flowerext_sh_screwext"));
    pine.Click("clk_tagext")
        .Plays(bottles, "use_paper")
        .Sound("aud_clk_bottles")
        .Leaves(FirstFrame(bottles, "use_paper1"),
                Show("spr_forestext_tr_bottle", "spr_forestext_tr_bir1", "spr_forestext_tr_bir2"))
        .Unlocks(Enable("gfx_flowerext_tagext_zone"));
    pine.Use("tagext")
        .Plays(bottles, "use_paper1")
        .Sound("aud_use_tag_forest")
        .Leaves(Enable(tags), FirstFrame(bottles, "end_paper"),
                Delete("spr_forestext_tr_bir1", "spr_forestext_tr_bir2"),
                Show("spr_forestext_tr_bir"));
    pine.Win(MakeTagPuzzle(session), {.needs = {"use_tagext"}})
        .Begins(Disable(tags))
        .Plays(bottles, "bottle")
        .Silent()
        .Leaves(FirstFrame(bottles, "end_bottle"), FirstFrame(resin, "use_chisel"), Layer(resin, 6),
                InputOff(resin),
                Show("spr_flowerext_greenresinext_sh", "gfx_flowerext_greenresinext",
                     "spr_forestext_tr_greenresinext", "spr_forestext_tr_redresinext2"),
                Delete("spr_forestext_tr_bottle", "spr_forestext_tr_bir"),
                Show("spr_flowerext_tags_done"))
        .Unlocks(Enable("spr_flowerext_greenresinext"), open_chisel);
    pine.Get("greenresinext")
        .Leaves(Delete("spr_flowerext_greenresinext_sh", "spr_forestext_tr_greenresinext"));
    pine.Use("chiselext")
        .Plays(resin, "use_chisel")
        .Sound("aud_use_chisel_forest")
        .Leaves(Delete(resin, "spr_forestext_tr_redresinext2"),
                Show("spr_flowerext_yellowresinext_sh", "gfx_flowerext_yellowresinext",
                     "spr_forestext_tr_redresinext"))
        .Unlocks(Enable("spr_flowerext_yellowresinext"));
    pine.Get("yellowresinext")
        .Leaves(Delete("spr_flowerext_yellowresinext_sh", "spr_forestext_tr_redresinext"));
  }

  // The hemp snare's painted board: a unicorn and two colours bring the old pine's sap moving,
  // and the game behind it starts at once.
  void DescribeSnare() {
    auto& snare = Zone("hempext");
    const EventList marks = {"use_unicornext", "use_yellowresinext", "use_greenresinext"};
    const auto mark = [&](const std::string& item, const std::string& object,
                          const std::string& clip, const std::string& view) {
      snare.Use(item)
          .Runs(Steps().Do(Layer(object, 6)).Play(object, clip).Do(Layer(object, 5)))
          .Sound("aud_use_" + item.substr(0, item.size() - 3) + "_forest")
          .Leaves(EndPose(object, clip), Show(view))
          .Unlocks(IfDone(marks, Enable(kGameGate)))
          .Then(IfDone(marks, Enter(kGameGate)));
    };
    mark("unicornext", "anm_hempext_anm_sign", "use_unicorn", "spr_forestext_tr_amulet");
    mark("yellowresinext", "anm_hempext_anm_pink", "use_pink", "spr_forestext_tr_red_color");
    mark("greenresinext", "anm_hempext_anm_blue", "use_blue", "spr_forestext_tr_blue_color");

    // The game's win leaves its mark on the pine; the gate stays until its prize is taken.
    On("win_woodyext",
       Show("spr_forestext_tr_mg", "spr_forestext_tr_tree_final", "spr_forestext_tr_fangmg"));
    On("get_fangext", ShutGate(kGameGate), Delete("spr_forestext_tr_fangmg"));
  }
};

template struct Made<ForestExt>;

}  // namespace ashenveil
