/*
 * Collects the particle effects of all folders and resolves what they inherit from one another.
 * Declare only notes where each name is written; Read and Of then build finished effects from
 * these notes, following `like` through any folder, and All hands them out. The lock guards the
 * finished effects but not the declarations, so every folder has to be declared before the first
 * Read or Of.
 */
#include "tools/bake/scene/effect_book.h"

namespace ashenveil::bake {
namespace {

// Build fails at this depth, so an effect may have 15 others behind it; this also ends a circle of
// effects that are `like` each other.
constexpr int kLongestChain = 16;

// The present value is the default of each key, so whatever came from `like` stays unless the spec
// names it.
void ReadEmitter(const Source& spec, ParticleEffect& effect) {
  effect.rate = spec["rate"].Number(effect.rate);
  effect.burst = static_cast<int>(spec["burst"].Number(effect.burst));
  effect.duration = spec["duration"].Number(effect.duration);
  effect.prewarm = spec["prewarm"].Flag(effect.prewarm);
  effect.trail = spec["trail"].Flag(effect.trail);
  effect.area = spec["area"].Box(effect.area);
}

void ReadMotion(const Source& spec, ParticleEffect& effect) {
  effect.life = spec["life"].Size(effect.life);
  effect.speed = spec["speed"].Size(effect.speed);
  // The stored value is already multiplied by Radians(1). Passing it as the default, as for the
  // other keys, would convert an inherited one a second time.
  if (spec["direction"]) effect.direction = spec["direction"].Size() * Radians(1);
  if (spec["spin"]) effect.spin = spec["spin"].Size() * Radians(1);
  effect.gravity = spec["gravity"].Point(effect.gravity);
  effect.wander = spec["wander"].Number(effect.wander);
}

void ReadLook(const Workshop& shop, const Source& spec, ParticleEffect& effect) {
  effect.additive = spec["additive"].Flag(effect.additive);
  effect.size = spec["size"].Size(effect.size);
  effect.growth = spec["growth"].Number(effect.growth);
  effect.alpha = spec["alpha"].Number(effect.alpha);
  effect.color = shop.ReadColor(spec["color"], effect.color);
  // A new color without an end color also becomes the end color, so a recolored variant does not
  // fade into the color it inherited. This needs effect.color to be set first.
  effect.end_color =
      shop.ReadColor(spec["end_color"], spec["color"] ? effect.color : effect.end_color);
}

}  // namespace

void EffectBook::Declare(const Workshop& shop) {
  const auto declare = [&](const std::string& name, const Source& spec) {
    // Names are shared by all folders, and the first declaration stays. The folder is kept by
    // address, so it must outlive the book and stay in place.
    const auto [other, added] = declared_.try_emplace(name, Declaration{spec, &shop.folder});
    if (!added) spec.Fail("the effect '" + name + "' is also at " + PlaceOf(other->second.spec));
  };
  for (const Source& file : shop.folder.scene_files) {
    shop.problems.Try([&] { shop.ForEach(file["particles"].Entries(), declare); });
  }
}

void EffectBook::Read(const Workshop& shop) {
  for (const auto& [name, declaration] : declared_) {
    if (declaration.folder != &shop.folder) continue;
    shop.problems.Try([&] { Add(shop, name, declaration.spec); });
  }
}

const EffectBook::Declaration& EffectBook::Find(const Source& name) const {
  const auto found = declared_.find(name.Text());
  if (found != declared_.end()) return found->second;
  std::string known;
  for (const auto& [other, declaration] : declared_) {
    // The message lists only the effects of "media", though the search above covers all folders.
    if (declaration.folder->path == "media") known += " " + other;
  }
  name.Fail("there is no effect '" + name.Text() + "'; shared ones:" + known);
}

ParticleEffect EffectBook::Build(const Workshop& shop, const Declaration& declaration,
                                 int depth) const {
  const Source& spec = declaration.spec;
  spec.AllowOnly({"like", "picture", "rate",  "burst",     "duration", "prewarm",  "trail",
                  "area", "life",    "speed", "direction", "spin",     "gravity",  "wander",
                  "size", "growth",  "alpha", "additive",  "color",    "end_color"});
  if (depth == kLongestChain) spec.Fail("this effect is like itself");
  ParticleEffect effect;
  // The base is built afresh from its declaration, not taken from effects_, so the order in which
  // folders are read does not matter.
  if (spec["like"]) effect = Build(shop, Find(spec["like"]), depth + 1);
  if (spec["picture"] || !spec["like"]) {
    // The picture belongs to the folder that declares the effect, not to the shop that asks, so a
    // borrowed effect keeps its own picture.
    effect.picture = declaration.folder->Resource(spec["picture"].Text());
    shop.pictures.Expect(spec["picture"].MakeScalar(effect.picture));
  }
  ReadEmitter(spec, effect);
  ReadMotion(spec, effect);
  ReadLook(shop, spec, effect);
  return effect;
}

void EffectBook::Add(const Workshop& shop, const std::string& name, const Source& spec) {
  ParticleEffect effect = Build(shop, {spec, &shop.folder});
  effect.name = name;
  // Building is done by now; the lock covers just the store, which replaces an effect of the same
  // name.
  const std::lock_guard lock(mutex_);
  effects_[name] = std::move(effect);
}

std::string EffectBook::Of(const Workshop& shop, const std::string& object, const Source& spec) {
  const KeyList changes = {"area", "color", "rate"};
  const Source effect = spec["effect"];
  if (!effect) return "";
  if (effect.IsScalar() && !HasAny(spec, changes)) {
    // Called only to fail on an unknown name.
    Find(effect);
    return effect.Text();
  }
  // An effect "smoke" on an object with a rate of 5 becomes {like: smoke, rate: 5}, stored under
  // the object's own resource name.
  Source variant = effect.IsMap() ? effect : effect.MakeMap({{"like", effect}});
  for (const std::string_view key : changes) {
    if (spec[key]) variant = variant.With(std::string(key), spec[key]);
  }
  std::string name = shop.folder.Resource(object);
  Add(shop, name, variant);
  return name;
}

std::vector<ParticleEffect> EffectBook::All() const {
  std::vector<ParticleEffect> all;
  for (const auto& [name, effect] : effects_) all.push_back(effect);
  return all;
}

}  // namespace ashenveil::bake
