#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/sound/audio.h"
#include "tools/bake/sound/recipes.h"
#include "tools/bake/source.h"

namespace ashenveil::bake::sound {

// One entry of a sound list: recipes laid over and after each other.
class Effect {
 public:
  // The name seeds the variation, and a name that ends in "_env" makes a seamless loop.
  Effect(std::string name, const Source& source);

  bool IsLoop() const { return name_.ends_with("_env"); }
  Audio Render() const;

 private:
  struct Layer {
    Recipe recipe;
    double at = 0;
    double gain = 1;
    std::optional<double> pitch;
    std::optional<double> length;
    double loudness = 0;  // LU over the band's target, for a sound that means more
  };

  static Layer ReadLayer(const Source& source);
  Audio RenderLayer(const Layer& layer, Dice dice) const;

  std::string name_;
  std::vector<Layer> layers_;
};

}  // namespace ashenveil::bake::sound
