#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tools/bake/sound/synth.h"

namespace ashenveil::bake::sound {

struct Recipe {
  std::string_view name;
  void (*play)(Synth&);
  double length;         // in seconds, unless the sound asks for another
  double level = 1;      // its loudness beside the others
  double reverb = 0.15;  // the share of echo
  bool tuned = false;    // musical, so never detuned for variety
};

std::span<const Recipe> ThingRecipes();
std::span<const Recipe> ElementRecipes();
std::span<const Recipe> CreatureRecipes();
std::span<const Recipe> CueRecipes();
// Even textures with no beginning or end.
std::span<const Recipe> AmbienceRecipes();

std::vector<Recipe> AllRecipes();

// Gestures that several recipes share.
void Droplet(Synth& s, double at, double hz, double gain);
void Crackle(Synth& s, double per_second, double gain);
void Groan(Synth& s, double at, double length, double gain);
void BirdCall(Synth& s, double at, double gain);
void OwlCall(Synth& s, double at, double gain);

}  // namespace ashenveil::bake::sound
