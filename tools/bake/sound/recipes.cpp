/*
 * Joins the five families of recipes into one list, in the order the loop names them.
 */
#include "tools/bake/sound/recipes.h"

namespace ashenveil::bake::sound {

std::vector<Recipe> AllRecipes() {
  std::vector<Recipe> all;
  for (auto family :
       {ThingRecipes(), ElementRecipes(), CreatureRecipes(), CueRecipes(), AmbienceRecipes()}) {
    all.insert(all.end(), family.begin(), family.end());
  }
  return all;
}

}  // namespace ashenveil::bake::sound
