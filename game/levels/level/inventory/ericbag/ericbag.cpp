/*
 * The monogram opens the bag, a click brings out the letters, and taking the letters enables the
 * figure. The icon's layers for letters and figure are deleted as they are taken.
 */
#include "game/levels/level/inventory/early_items.h"

namespace ashenveil {

void DescribeEricBag(ComplexItem& satchel) {
  constexpr char kSatchel[] = "anm_ericbag_anim_ericbag";
  constexpr char kLetters[] = "spr_ericbag_ericbagletters";
  constexpr double kLettersFade = 0.4;

  satchel.Use("monograme")
      .Plays(kSatchel, "use_e")
      .Leaves(EndPose(kSatchel, "use_e"), Hide("inv_ericbag_back"),
              Show("inv_ericbag_state_2", "inv_ericbag_state_3", "inv_ericbag_state_4"))
      .Unlocks(Enable("gfx_ericbag_clk_ericbagletter_zone"));

  // The alpha is set to 0 before the letters are enabled; in the other order they could show at
  // full strength before the fade.
  satchel.Click("clk_ericbagletter")
      .Runs(Steps().Do(Alpha(kLetters, 0), Enable(kLetters)).Fade(kLetters, 1, kLettersFade))
      .Sound("reserved/aud_paper_open")
      .Leaves(FirstFrame(kSatchel, "use_e_end"))
      .Unlocks(Enable(kLetters))
      .Then(Bbt("after_clk_ericbagletter"));

  satchel.Get("ericbagletters")
      .Leaves(Delete("inv_ericbag_state_4"))
      .Unlocks(Enable("spr_ericbag_figure2"))
      .Then(Bbt("after_get_ericbagletters"));

  satchel.Get("figure2").Leaves(Delete("inv_ericbag_state_3"));
}

}  // namespace ashenveil
