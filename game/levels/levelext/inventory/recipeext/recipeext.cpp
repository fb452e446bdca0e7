/*
 * Builds the recipe in stages: the sac enables three zones, the ingredients are laid in any order,
 * and a click gathers them into one bundle to take. Each stage is opened by what the one before it
 * enables. The gathering click alone depends on several events at once, through a condition that
 * all four uses share.
 */
#include "game/levels/levelext/inventory/bonus_items.h"

#include <string>

namespace ashenveil {

void DescribeRecipeExt(ComplexItem& recipe) {
  constexpr char kSac[] = "anm_recipeext_anm_use_sacext";
  // These are event names, the item's name with "use_" before it. An ingredient added to the table
  // below needs its name here too, or the gathering could be unlocked before it is laid.
  const EventList laid = {"use_sacext", "use_rowanext", "use_fungusext", "use_fuchsiaext"};
  // Whichever comes last lets them be gathered up.
  const Effect ready = IfDone(laid, Enable("gfx_recipeext_clk_collectingext1_zone"));

  recipe.Use("sacext")
      .Plays(kSac, "idle_receipt2")
      .Sound("aud_put_stuff")
      .Leaves(EndPose(kSac, "idle_receipt2"), Hide("inv_recipeext_back"),
              Show("inv_recipeext_st2", "inv_recipeext_st3"))
      .Unlocks(Enable("gfx_recipeext_fuchsiaext_zone", "gfx_recipeext_fungusext_zone",
                      "gfx_recipeext_rowanext_zone"),
               ready);
  struct Ingredient {
    const char* item;
    const char* object;
    const char* clip;
    const char* icon;
  };
  for (const Ingredient& ingredient :
       {Ingredient{"rowanext", "anm_recipeext_anm_use_rowan", "click_rowan", "inv_recipeext_st4"},
        Ingredient{"fungusext", "anm_recipeext_anm_use_mushroom", "click_mushroom",
                   "inv_recipeext_st5"},
        Ingredient{"fuchsiaext", "anm_recipeext_anm_use_fuchsia", "click_fuchsia",
                   "inv_recipeext_st6"}}) {
    // With the sac, rowan and fuchsia laid, the condition still holds the zone back; the fungus,
    // as the fourth, enables it.
    recipe.Use(ingredient.item)
        .Plays(ingredient.object, ingredient.clip)
        .Sound("aud_put_stuff")
        .Leaves(EndPose(ingredient.object, ingredient.clip), Show(ingredient.icon))
        .Unlocks(ready);
  }

  const Effect gathered = Delete("anm_recipeext_anm_use_fuchsia", "anm_recipeext_anm_use_mushroom",
                                 "anm_recipeext_anm_use_rowan");
  // The laid ingredients are deleted as the click begins, so they are already gone while the sac's
  // two clips play.
  recipe.Click("clk_collectingext1")
      .Begins(gathered)
      .Runs(Steps().Play(kSac, "click_r").Play(kSac, "click_bag"))
      .Sound("aud_clk_collecting1_recipe")
      .Leaves(
          gathered,
          Hide("inv_recipeext_st3", "inv_recipeext_st4", "inv_recipeext_st5", "inv_recipeext_st6"),
          Show("inv_recipeext_st8"), EndPose(kSac, "click_bag"))
      .Unlocks(Enable("spr_recipeext_ingredientsext"));
  recipe.Get("ingredientsext")
      .Begins(FirstFrame(kSac, "end_receipt"), Alpha("spr_recipeext_ingredientsext", 1));
}

}  // namespace ashenveil
