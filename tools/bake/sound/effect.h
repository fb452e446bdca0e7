#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/sound/audio.h"
#include "tools/bake/sound/recipes.h"
#include "tools/bake/source.h"

namespace ashenveil::bake::sound {

// A range that the game draws from each time.
struct Span {
  double low, high;
};

// What an ambience plays now and then over its loop, as a sound of its own.
struct AmbienceEvent {
  std::string name;  // the ambience's, with "_1", "_2" ...
  Span every;        // seconds from one to the next
  Span pitch;        // factors
  Span volume;
};

// One entry of a sound list: recipes laid over and after each other. An ambience may also have
// events, which the game plays at random times, pitches and volumes from the seeded generator.
class Effect {
 public:
  // The name seeds the variation, and a name that ends in "_env" makes a seamless loop.
  Effect(std::string name, const Source& source);

  bool IsLoop() const { return name_.ends_with("_env"); }
  // False for an ambience of events alone.
  bool HasBed() const;
  Audio Render() const;  // the loop, or the effect

  std::vector<AmbienceEvent> Events() const;
  Audio RenderEvent(size_t index) const;
  // What the game reads to play the events: {"bed": true, "events": [{"sound": ..., "every":
  // [low, high], "pitch": [...], "volume": [...]}]}
  std::string EventTable() const;

 private:
  struct Layer {
    Recipe recipe;
    double at = 0;
    double gain = 1;
    std::optional<double> pitch;
    std::optional<double> length;
    double loudness = 0;        // LU over the band's target, for a sound that means more
    std::optional<Span> every;  // set for an ambience's event
    Span pitches{1, 1};
    Span gains{1, 1};
  };

  static Layer ReadLayer(const Source& source);
  Audio RenderLayer(const Layer& layer, Dice dice, bool loop) const;
  std::vector<const Layer*> EventLayers() const;

  std::string name_;
  std::vector<Layer> layers_;
};

}  // namespace ashenveil::bake::sound
