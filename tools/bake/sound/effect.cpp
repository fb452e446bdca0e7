/*
 * Turns one entry of a sound list into audio. The constructor reads the layers and refuses values
 * out of range; Render then mixes the layers without 'every' into the effect or loop, and
 * RenderEvent makes one layer with 'every' into a sound of its own. Both go through RenderLayer,
 * which plays the recipe, levels it and applies the layer's gain, and both end in Normalise, which
 * sets the final loudness. The dice are seeded from the name and the layer's place, so renaming or
 * reordering changes the variation.
 */
#include "tools/bake/sound/effect.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/value.h"
#include "tools/bake/sound/loudness.h"
#include "tools/bake/sound/notation.h"

namespace ashenveil::bake::sound {
namespace {

constexpr double kLoopSeconds = 24;
constexpr double kLongestSeconds = 180;
constexpr double kVariation = 0.05;
constexpr double kMostLoudnessOffset = 6;

constexpr double kEffectLoudness = 0.12;
constexpr double kEffectWindow = 0.15;
constexpr double kAmbienceLoudness = 0.03;
constexpr double kAmbienceWindow = 2;

bool IsAmbience(const Recipe& recipe) {
  return std::ranges::count(AmbienceRecipes(), recipe.name, &Recipe::name) > 0;
}

Recipe ReadRecipe(const Source& name) {
  for (const Recipe& recipe : AllRecipes()) {
    if (recipe.name == name.Text()) return recipe;
  }
  name.Fail(fmt::format("no sound recipe is called '{}' (see docs/sound.md)", name.Text()));
}

// A missing value stays empty so that the caller can choose the default. NaN fails both
// comparisons and is refused like a number out of range.
std::optional<double> ReadNumber(const Source& source, double low, double high) {
  if (!source) return std::nullopt;
  if (source.Number() >= low && source.Number() <= high) return source.Number();
  source.Fail(fmt::format("expected a number from {} to {}", low, high));
}

// A factor, or a note's name, which counts from middle C.
std::optional<double> ReadPitch(const Source& source) {
  // A note is tried first: "A4" parses as key 69, while "1.5" does not start with a note letter
  // and is read as a factor.
  if (const auto key = ParseKey(source.Text(""))) return KeyHz(*key) / KeyHz(kMiddleC);
  return ReadNumber(source, 0.1, 10);
}

std::optional<Span> ReadSpan(const Source& source, double low, double high) {
  if (!source) return std::nullopt;
  if (!source.IsList() || source.Items().size() != 2) source.Fail("expected [low, high]");
  const double from = *ReadNumber(source.Items()[0], low, high);
  const double to = *ReadNumber(source.Items()[1], low, high);
  if (from > to) source.Fail("the low end comes first");
  return Span{from, to};
}

// An event's pitch varies this much by default, unless its recipe is tuned.
constexpr Span kEventPitches{0.94, 1.06};
constexpr Span kEventGains{0.6, 1};
constexpr double kLongestGap = 600;

}  // namespace

Effect::Effect(std::string name, const Source& source) : name_(std::move(name)) {
  for (const Source& layer : source.IsList() ? source.Items() : std::vector{source}) {
    layers_.push_back(ReadLayer(layer));
  }
  if (layers_.empty()) source.Fail("a sound needs at least one recipe");
  if (!IsLoop() && !EventLayers().empty()) source.Fail("only an ambience (\"_env\") has events");
}

bool Effect::HasBed() const {
  return std::ranges::any_of(layers_, [](const Layer& layer) { return !layer.every; });
}

// The pointers lead into layers_, so they last only as long as this Effect. Their order numbers
// the events in both Events and RenderEvent.
std::vector<const Effect::Layer*> Effect::EventLayers() const {
  std::vector<const Layer*> events;
  for (const Layer& layer : layers_) {
    if (layer.every) events.push_back(&layer);
  }
  return events;
}

std::vector<AmbienceEvent> Effect::Events() const {
  std::vector<AmbienceEvent> events;
  for (const Layer* layer : EventLayers()) {
    // Names count from 1 and skip the bed's layers: with a bed first and two events after it, the
    // events are "_1" and "_2", and RenderEvent takes 0 and 1 for them.
    events.push_back({fmt::format("{}_{}", name_, events.size() + 1), *layer->every, layer->pitches,
                      layer->gains});
  }
  return events;
}

Audio Effect::RenderEvent(size_t index) const {
  const Layer& layer = *EventLayers().at(index);
  // The word "event" keeps this seed apart from those in Render. It isn't rendered as a loop, so
  // an ambience recipe gets faded ends here.
  Audio audio = RenderLayer(layer, Dice(fmt::format("event {} {}", index, name_)), false);
  Normalise(audio, BandOf(SoundKind::kAmbienceEvent).target + layer.loudness, false,
            kStrikeLimiting);
  return audio;
}

std::string Effect::EventTable() const {
  Value events = Value::List();
  const auto pair = [](Span span) { return Value::List({span.low, span.high}); };
  for (const AmbienceEvent& event : Events()) {
    events.Push(Value::Map({{"sound", event.name},
                            {"every", pair(event.every)},
                            {"pitch", pair(event.pitch)},
                            {"volume", pair(event.volume)}}));
  }
  return Value::Map({{"bed", HasBed()}, {"events", events}}).Dump();
}

Effect::Layer Effect::ReadLayer(const Source& source) {
  // A bare recipe name keeps the defaults of Layer, and without 'every' it belongs to the bed.
  if (!source.IsMap()) return {.recipe = ReadRecipe(source)};
  source.AllowOnly(
      {"recipe", "at", "gain", "pitch", "length", "loudness", "every", "pitches", "gains"});
  const Recipe recipe = ReadRecipe(source["recipe"]);
  const std::optional<Span> every = ReadSpan(source["every"], 0.5, kLongestGap);
  if (!every && (source["pitches"] || source["gains"])) {
    source.Fail("only an event (with 'every') varies its pitch and volume");
  }
  return {
      .recipe = recipe,
      .at = ReadNumber(source["at"], 0, kLongestSeconds).value_or(0),
      .gain = ReadNumber(source["gain"], 0.01, 4).value_or(1),
      .pitch = ReadPitch(source["pitch"]),
      .length = ReadNumber(source["length"], 0.01, kLongestSeconds),
      .loudness =
          ReadNumber(source["loudness"], -kMostLoudnessOffset, kMostLoudnessOffset).value_or(0),
      .every = every,
      .pitches =
          ReadSpan(source["pitches"], 0.25, 4).value_or(recipe.tuned ? Span{1, 1} : kEventPitches),
      .gains = ReadSpan(source["gains"], 0.01, 1).value_or(kEventGains)};
}

Audio Effect::RenderLayer(const Layer& layer, Dice dice, bool loop) const {
  const Recipe& recipe = layer.recipe;
  const auto vary = [&] { return recipe.tuned ? 1 : 1 + dice.Between(-kVariation, kVariation); };
  // value_or evaluates vary() even when the pitch is set, so fixing a pitch leaves the later draws
  // for the length and the synth as they were. A tuned recipe draws nothing here.
  const double pitch = layer.pitch.value_or(vary());
  const bool ambience = IsAmbience(recipe);
  double length = layer.length.value_or(recipe.length * vary());
  // Overrides the layer's own length, so that every ambience recipe in the loop has the same
  // period.
  if (ambience && loop) length = kLoopSeconds;

  Synth synth(pitch, length, dice);
  recipe.play(synth);
  Audio audio = synth.Finish(recipe.reverb);
  if (ambience) {
    audio.FoldIntoLoop(length);
    // The window is no longer than the sound, since a longer one would read it too quiet and turn
    // it up too far.
    audio.Level(kAmbienceLoudness * recipe.level, std::min(length, kAmbienceWindow));
    // A length of 24 s fades in over 1 s and out over 2 s; a length of 2 s takes 0.5 s and about
    // 0.67 s.
    if (!loop) audio.Fade(std::min(1.0, length / 4), std::min(2.0, length / 3));
  } else {
    audio.Level(kEffectLoudness * recipe.level, kEffectWindow);
    // Trimmed before the fade, so that the fade falls on the audible end and not on silence.
    audio.TrimSilentTail();
    audio.Fade(0, 0.01);
  }
  // Comes after Level, which would otherwise cancel the gain.
  audio.Amplify(layer.gain);
  return audio;
}

Audio Effect::Render() const {
  Audio mix;
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].every) continue;
    mix.Mix(RenderLayer(layers_[i], Dice(fmt::format("{} {}", i, name_)), IsLoop()), layers_[i].at);
  }
  // Layers that start late run past the end: 24 s laid at 5 s ends at 29 s, and its last 5 s wrap
  // onto the start. With events alone this leaves 24 s of silence.
  if (IsLoop()) mix.FoldIntoLoop(kLoopSeconds);
  // The loudest wish among the bed's layers counts for the whole mix: 0 and 3 give 3, so an effect
  // aims at -16 LUFS instead of -19. A negative offset works only if each of these layers has one.
  double offset = -kMostLoudnessOffset;
  for (const Layer& layer : layers_) {
    if (!layer.every) offset = std::max(offset, layer.loudness);
  }
  const SoundKind kind = IsLoop() ? SoundKind::kAmbience : SoundKind::kEffect;
  Normalise(mix, BandOf(kind).target + offset, IsLoop(),
            IsLoop() ? kGentleLimiting : kStrikeLimiting);
  return mix;
}

}  // namespace ashenveil::bake::sound
