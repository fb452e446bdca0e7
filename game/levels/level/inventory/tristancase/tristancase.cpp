/*
 * Describes a tool case with three lids, each opened by its own clasp and each covering things to
 * take. OpenLid sets up what the lids share, and the compartment functions chain their own
 * pictures and pickups onto the event it returns. The pictures run from left to right: the second
 * lid hides what the first showed on the bar, and the third what the second showed. The third
 * compartment also holds a paper, added through AddReading, which keeps its last two things out of
 * reach until it has been put away.
 */
#include "game/levels/level/inventory/early_items.h"
#include "game/levels/level/inventory/reading.h"

namespace ashenveil {
namespace {

// The paper as it lies in the case; kOpenPaper is the large sheet shown while reading.
constexpr char kFoldedPaper[] = "spr_tristancase_paper";
constexpr char kOpenPaper[] = "spr_tristancase_paper_1";

// `n` is 1 to 3, from the left. The bar's icon shows the clasp in its plate while the lid lifts.
StoryEvent& OpenLid(ComplexItem& tool_case, const std::string& clasp, int n) {
  // For n = 2 the clip is "anm_tristancase_anm_cap2", it plays "cap2_open" and rests on
  // "cap2_open_stop", and the bar shows "inv_tristancase_set2" meanwhile.
  const std::string cap = "cap" + std::to_string(n);
  const std::string lid = "anm_tristancase_anm_" + cap;
  const std::string set_clasp = "inv_tristancase_set" + std::to_string(n);
  // The callers chain further Leaves, and one a further Begins, onto this event, and count on
  // these adding to the ones set here.
  return tool_case.Use(clasp)
      .Plays(lid, cap + "_open")
      .Begins(Show(set_clasp))
      .Leaves(FirstFrame(lid, cap + "_open_stop"), Hide(set_clasp));
}

void EmeraldCompartment(ComplexItem& tool_case) {
  OpenLid(tool_case, "emeraldclasp", 1)
      .Leaves(Hide("inv_tristancase_back"),
              Show("spr_tristancase_bag_back_tr1", "inv_tristancase_st1", "inv_tristancase_st4",
                   "inv_tristancase_st7"))
      .Unlocks(Enable("spr_tristancase_cabinethandle", "spr_tristancase_wire"));

  // st4 is the handle's layer on the bar and st7 the wire's; st1, the open compartment, stays
  // until the next lid opens.
  tool_case.Get("cabinethandle")
      .Leaves(Delete("spr_tristancase_cabinethandle_shadow", "inv_tristancase_st4"));
  tool_case.Get("wire").Leaves(Delete("spr_tristancase_wireshadow", "inv_tristancase_st7"));
}

void AmberCompartment(ComplexItem& tool_case) {
  // The item's name is spelt "emberclasp", as in the event get_emberclasp, and must match it.
  OpenLid(tool_case, "emberclasp", 2)
      .Begins(Delete("spr_tristancase_bag_back_tr1"))
      .Leaves(Hide("inv_tristancase_st1"),
              Show("spr_tristancase_bag_back_tr2", "inv_tristancase_st2", "inv_tristancase_st6",
                   "inv_tristancase_st10"))
      .Unlocks(Enable("spr_tristancase_loupe", "spr_tristancase_file"));

  tool_case.Get("loupe").Leaves(Delete("inv_tristancase_st10"));
  tool_case.Get("file").Leaves(Delete("inv_tristancase_st6"));
}

void RubyCompartment(ComplexItem& tool_case) {
  constexpr Vec kOutOfView{-999, 0};  // where the paper flies when it is put down
  // Shared by two ways out: closing the note, and closing the case with the sheet still up. It is
  // captured by value, as both happen long after this function has returned.
  const Callback put_away = Doing(tool_case, RunEvent("clk_paper_remove"));

  OpenLid(tool_case, "rubyclasp", 3)
      .Leaves(Hide("inv_tristancase_st2"),
              Show("spr_tristancase_bag_back_tr3", "inv_tristancase_st3", "inv_tristancase_st5",
                   "inv_tristancase_st8", "inv_tristancase_st9"))
      .Unlocks(Enable(kFoldedPaper, "gfx_tristancase_clk_paper_remove_zone"));

  // What lies under the paper must come last: only a pick-up takes the case out of the bar.
  AddReading(tool_case,
             {.event = "clk_paper_remove",
              .small = kFoldedPaper,
              .large = kOpenPaper,
              .note = {.remark = "txt_tristancase_paper",
                       .func_open =
                           [=, paper = tool_case.scene[kFoldedPaper]] { paper.SetPos(kOutOfView); },
                       .func_close = put_away}})
      .Leaves(Delete(kFoldedPaper, "inv_tristancase_st8"))
      .Unlocks(Enable("spr_tristancase_cypher", "spr_tristancase_oliviavignette"));
  // Closing the case while the sheet is visible counts as having read it; otherwise the event
  // would stay open with the folded paper already moved out of view. At alpha 0 no sheet is up, so
  // a case closed before the paper was touched keeps it unread.
  tool_case.OnClose([put_away, paper = tool_case.scene[kOpenPaper]] {
    if (paper.alp() > 0) put_away();
  });

  tool_case.Get("cypher").Leaves(Delete("inv_tristancase_st5"));
  tool_case.Get("oliviavignette").Leaves(Delete("inv_tristancase_st9"));
}

}  // namespace

void DescribeTristanCase(ComplexItem& tool_case) {
  EmeraldCompartment(tool_case);
  AmberCompartment(tool_case);
  RubyCompartment(tool_case);
}

}  // namespace ashenveil
