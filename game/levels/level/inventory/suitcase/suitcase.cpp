/*
 * Describes a suitcase that the buckle opens, with a note lying on an umbrella and a screwdriver.
 * Opening it turns on the note and the zone behind it. Closing the note runs clk_suitcasenote,
 * which deletes the paper and enables the two things below.
 */
#include "game/interface/complex_inv/complex_inv.h"
#include "game/interface/interface.h"
#include "game/levels/level/inventory/early_items.h"
#include "game/levels/level/inventory/reading.h"

namespace ashenveil {

void DescribeSuitcase(ComplexItem& suitcase) {
  constexpr char kNote[] = "spr_suitcase_paper_small";
  // The found widget is used at once, so it must exist before the items are described;
  // MainChapter::Start adds the widgets before it calls Init on the inventory.
  suitcase.session.interface.Find<ComplexInv>()->DisableCropRect("suitcase");

  suitcase.Use("buckle")
      .Plays("anm_suitcase_anm", "use_clasp")
      .Leaves(FirstFrame("anm_suitcase_anm", "end_clasp"), InputOn(kNote),
              Hide("inv_suitcase_back"),
              Show("inv_suitcase_state_3", "inv_suitcase_state_4", "inv_suitcase_state_5",
                   "inv_suitcase_state_6"))
      .Unlocks(Enable("gfx_suitcase_clk_suitcasenote_zone"));

  AddReading(suitcase, {.event = "clk_suitcasenote",
                        .small = kNote,
                        .large = "spr_suitcase_paper_big",
                        .note = {.remark = "suitcase_note",
                                 .func_close = Doing(suitcase, RunEvent("clk_suitcasenote"))}})
      .Leaves(Delete(kNote, "inv_suitcase_state_6"))
      .Unlocks(Enable("spr_suitcase_umbrella", "spr_suitcase_screwdriver"));

  // Shadow and bar layer go together with the thing itself, and neither pick-up touches the
  // other's, so their order is free.
  suitcase.Get("umbrella").Leaves(Delete("spr_suitcase_sh_umbrella", "inv_suitcase_state_5"));
  suitcase.Get("screwdriver").Leaves(Delete("spr_suitcase_sh_screwdriver", "inv_suitcase_state_4"));
}

}  // namespace ashenveil
