/*
 * Glue comes first and enables the zone for the wing. Fitting the wing replaces the animation with
 * the whole parrot and starts its pickup from code.
 */
#include "game/levels/level/inventory/early_items.h"

namespace ashenveil {

void DescribeBrokenParrot(ComplexItem& parrot) {
  constexpr char kBird[] = "anm_brokenparrot_anm";

  parrot.Use("glue")
      .Plays(kBird, "use_glue")
      .Leaves(FirstFrame(kBird, "use_parrotwing"))
      .Unlocks(Enable("gfx_brokenparrot_parrotwing_zone"));

  parrot.Use("parrotwing")
      .Plays(kBird, "use_parrotwing")
      .Leaves(Delete(kBird))
      .Unlocks(Enable("spr_brokenparrot_parrot"))
      .Then(RunEvent("get_parrot"));

  parrot.Get("parrot");
}

}  // namespace ashenveil
