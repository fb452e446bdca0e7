/*
 * Registers the same event for each of two clasps and lets it work out, when it runs, whether it
 * is the first or the second. The running steps ask only about the other clasp, while the state
 * left behind and the unlocking ask about both.
 */
#include "game/levels/levelext/inventory/bonus_items.h"

namespace ashenveil {
namespace {

constexpr char kValise[] = "anm_valiseext_anm";
constexpr double kClaspFade = 0.3;
// These must match the names of the events registered in the loop: "claspext1" is tested as
// "use_claspext1".
const EventList kBothClasps{"use_claspext1", "use_claspext2"};

std::string Clasp(int number) { return "anm_valiseext_anm_use_clasp" + std::to_string(number); }

}  // namespace

// Either clasp may go first; the valise opens with the second, and only then shows the pliers.
void DescribeValiseExt(ComplexItem& valise) {
  for (const int number : {1, 2}) {
    const std::string clasp = Clasp(number);
    const std::string clip = "use_clasp" + std::to_string(number);
    const std::string other = number == 1 ? "use_claspext2" : "use_claspext1";
    // If clasp 2 goes first, it keeps its end pose and shows the st_2 icon. When clasp 1 follows,
    // its steps find use_claspext2 done, delete both clasp objects and play the opening. The final
    // state hides st_1 and st_2 alike, so it holds for either order.
    valise.Use("claspext" + std::to_string(number))
        .Runs(Steps()
                  .Do(Alpha(clasp, 0), StartFade(clasp, 1, kClaspFade))
                  .Play(clasp, clip)
                  .IfDone({other}, Steps()
                                       .Do(Delete(Clasp(1), Clasp(2)),
                                           Hide("spr_valiseext_sockets"), Sfx("aud_bag_opens"))
                                       .Play(kValise, "open")))
        .Sound("aud_use_clasp1_valise")
        .Leaves(
            IfDone(kBothClasps, Delete(Clasp(1), Clasp(2)), FirstFrame(kValise, "open_end"),
                   InputOn("spr_valiseext_tr_valise"), Alpha("spr_valiseext_tr_valise", 1),
                   Show("spr_valiseext_sh_pliersext", "inv_valiseext_st_3"),
                   Hide("inv_valiseext_back", "inv_valiseext_st_1", "inv_valiseext_st_2",
                        "spr_valiseext_sockets")),
            UnlessDone(kBothClasps, Alpha(clasp, 1), EndPose(clasp, clip),
                       Show("inv_valiseext_back", "inv_valiseext_st_" + std::to_string(number))))
        .Unlocks(IfDone(kBothClasps, Enable("spr_valiseext_pliersext")));
  }
  valise.Get("pliersext").Leaves(Delete("spr_valiseext_sh_pliersext"));
}

}  // namespace ashenveil
