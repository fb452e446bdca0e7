// The watermill in the first snow: a veranda with a picture lid, the old willow, and the mill
// door that wants the six-piece picture before its lock can be worked.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/levelext/rm_watermillext/veranda_puzzle.h"

namespace ashenveil {
namespace {

constexpr char kGameGate[] = "gmg_watermillext_puzzleext";
constexpr char kOpenDoor[] = "spr_watermillext_open_door";
constexpr char kDoorOpened[] = "clk_openinmillext";
constexpr char kInsects[] = "aud_insect_env";

}  // namespace

class WatermillExt : public Location {
 public:
  WatermillExt(Session& owner, const std::string& name) : Location(owner, name) {
    ambience = "aud_watermillext_env";
  }

 private:
  void Describe() override {
    DescribeBank();
    DescribeVeranda();
    DescribeTree();
    DescribeDoor();
  }

  void DescribeBank() {
    Sights({"window", "wheel"});
    Get("woodladderext");
  }

  void DescribeVeranda() {
    auto& veranda = Zone("verandaext");
    const std::string cover = "anm_verandaext_anm_idle_cover";
    veranda.Sights({"cover"});

    veranda.Use("screwdriverext_verandaext")
        .Plays("anm_verandaext_anm_idle_grille", "use_screwdriver")
        .Sound("aud_use_screwdriverext_verandaext")
        .Leaves(EndPose("anm_verandaext_anm_idle_grille", "use_screwdriver"),
                Delete("spr_watermillext_grille"))
        .Unlocks(Enable("spr_verandaext_fishext", "spr_verandaext_hookext"));
    veranda.Get("fishext").Leaves(Delete("spr_watermillext_fish"));
    veranda.Get("hookext").Leaves(Delete("spr_watermillext_hook"));

    veranda.Use("sunext")
        .Plays(cover, "use_emblem")
        .Sound("aud_use_sun_watermill")
        .Leaves(EndPose(cover, "use_emblem"))
        .Then(ToggleOverlay("win_verandaext"));
    veranda.Win<VerandaPuzzle>("verandaext", {.needs = {"use_sunext"}, .overlay = true})
        .Runs(Steps().Do(ToggleOverlay("win_verandaext")).Wait(0.5).Play(cover, "open_cover"))
        .Sound("aud_win_veranda")
        .Leaves(EndPose(cover, "open_cover"), Delete("spr_watermillext_cover_zz"))
        .Unlocks(Enable("spr_verandaext_puzzleext5"));
    veranda.Get("puzzleext5");
  }

  // The beetle's insects are heard only in the close-up, and only until the mitten moves it.
  void DescribeTree() {
    auto& tree = Zone("treeext");
    const std::string cover = "anm_treeext_anm_static_idle_cover";
    const std::string beetle = "anm_treeext_anm_static_beetle";
    tree.OnOpen(AddAmbience(kInsects, {.until = {"use_mittenext"}}));
    tree.OnClose(RemoveAmbience(kInsects));

    tree.Get("puzzleext3");
    tree.Use("corkscrewext_treeext")
        .Plays(cover, "use_cover")
        .Sound("aud_use_corkscrew_watermill")
        .Leaves(EndPose(cover, "use_cover"), Delete("spr_watermillext_open_barrel"))
        .Unlocks(Enable("spr_treeext_hexahedronext"));
    tree.Get("hexahedronext");
    tree.Use("mittenext")
        .Plays(beetle, "use_rope1")
        .Sound("aud_use_mittenext_watermillext")
        .Leaves(EndPose(beetle, "use_rope1"))
        .Unlocks(Enable("spr_treeext_claspext1", "spr_treeext_ropeext"))
        .Then(RemoveAmbience(kInsects));
    tree.Get("claspext1");
    // The coil goes into the bag: nothing of it is left on the bark.
    tree.Get("ropeext").Leaves(Delete(beetle));
  }

  // The picture goes into the door, and the lock's game follows at once. Once the door has swung
  // open in it, the room shows the door opening as the player comes back.
  void DescribeDoor() {
    Zone("watermilldoorext")
        .Use("puzzleext")
        .Plays("anm_watermilldoorext_anm_use_a", "use_a")
        .Sound("aud_use_puzzle_watermill")
        .Leaves(EndPose("anm_watermilldoorext_anm_use_a", "use_a"), Enable("spr_watermillext_mmg"))
        .Unlocks(Enable(kGameGate))
        .Then(Enter(kGameGate));

    // Its gate stays until the door has opened in it, so that a quit between the two can be mended.
    On(kDoorOpened, ShutGate(kGameGate), Delete("spr_watermillext_mmg"), Show(kOpenDoor));

    Click("clk_aftergame")
        .ByCodeOnly()
        .Silent()
        .Runs(Steps().Fade(kOpenDoor, 1, 0.5))
        .Leaves(Show(kOpenDoor), Alpha(kOpenDoor, 1));
    OnOpen(IfDone({kDoorOpened}, RunEvent("clk_aftergame")));
  }
};

template struct Made<WatermillExt>;

}  // namespace ashenveil
