/*
 * Fills and edits the world of named objects that a Scene owns. A decoded scene passes from Load
 * to Add, which creates a node for each record, hands it its properties and handlers, sets its
 * timer, emitter or clip, and last hangs it on its parent. Create, Copy and Clone make their nodes
 * through the same World::Create and attach them through the object handle. Objects refer to each
 * other by name, so Add renames names, parents and actions alike.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/rig.h"
#include "engine/world.h"

namespace ashenveil {
namespace {

// Replaces "_from" wherever it is a whole word of a name.
std::string Renamed(std::string text, const Rename& rename) {
  if (rename.from.empty() || rename.from == rename.to) return text;
  const std::string word = "_" + rename.from;
  // With "bearho" to "bearhoscr", "spr_bearho_arm" becomes "spr_bearhoscr_arm", but
  // "spr_bearhouse" stays, since a letter follows. A name that begins with the word stays too,
  // having no underscore before it.
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const size_t after = at + word.size();
    if (after == text.size() || !std::isalnum(static_cast<unsigned char>(text[after]))) {
      text.replace(at + 1, rename.from.size(), rename.to);
    }
  }
  return text;
}

// The action is looked up when the event comes, not at loading, so an unknown one is traced only
// once it is triggered. The callback refers to the engine, which must outlive it.
Callback Bound(Engine& engine, std::string action) {
  if (action.empty()) return {};
  return [&engine, action = std::move(action)] {
    if (!engine.actions.Run(action)) engine.trace.ErrorOnce("unknown action " + action);
  };
}

void SetInMotion(Node& node, const ObjectData& data, std::shared_ptr<const Rig> rig) {
  node.timer.time = data.time;
  if (node.kind == Kind::kParticles && data.playing) node.emitter.Start();
  if (!rig) return;
  Playback& playback = node.playback;
  const bool is_video = node.kind == Kind::kVideo && !rig->clips.empty();
  // A video that names no clip shows its first one. The pointer leads into the shared rig, so the
  // playback must hold that rig as well; the lookup comes first because the next line empties
  // `rig`.
  playback.clip = is_video && data.clip.empty() ? &rig->clips.front() : FindClip(*rig, data.clip);
  playback.rig = std::move(rig);
  playback.frame = data.frame;
  playback.playing = playback.looping = data.playing;
}

// The set keeps each file once, however many parts and objects show it.
void CollectFiles(const World& world, const Node& node, std::set<std::string>& files) {
  if (const Picture* picture = world.PictureOf(node)) files.insert(picture->file);
  if (node.playback.rig) {
    for (const RigPart& part : node.playback.rig->parts) {
      if (const Picture* picture = world.PictureAt(part.picture)) files.insert(picture->file);
    }
  }
  for (const Node* child : node.children) CollectFiles(world, *child, files);
}

}  // namespace

Scene::Scene(Engine& engine) : world_(std::make_unique<World>(engine)) {}
Scene::~Scene() = default;

bool Scene::Exists(const std::string& name) const { return world_->Find(name) != nullptr; }

bool Scene::Load(const std::string& folder, const Rename& rename) {
  // The key includes the new token, so one folder can be loaded once under each token. It is
  // entered before the read, so a failed folder is not read again either.
  if (!world_->loaded_folders.insert(folder + " " + rename.to).second) return true;
  const std::string file = folder + "/scene.bin";
  const auto bytes = world_->engine.files.Read(file);
  auto data = bytes ? DecodeScene(*bytes) : std::nullopt;
  if (!data) {
    world_->engine.trace.ErrorOnce((bytes ? "damaged scene " : "missing scene ") + file +
                                   "; its objects are missing, and the names that the level does "
                                   "not find are no longer traced");
    world_->scene_lost = true;
    return false;
  }
  Add(std::move(*data), rename);
  return true;
}

void Scene::Add(SceneData data, const Rename& rename) {
  Engine& engine = world_->engine;
  std::vector<std::shared_ptr<const Rig>> rigs;
  // Objects with the same rig index share one rig instead of holding copies.
  for (Rig& rig : data.rigs) rigs.push_back(std::make_shared<const Rig>(std::move(rig)));

  for (ObjectData& object : data.objects) {
    const std::string name = Renamed(object.name, rename);
    if (Exists(name)) engine.trace.Error("two objects are named " + name);
    Node& node = world_->Create(name, object.kind);
    node.props = std::move(object.props);
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
      node.handlers[slot] = Bound(engine, Renamed(std::move(object.actions[slot]), rename));
    }
    // A negative index means no rig; one past the end makes `at` throw.
    SetInMotion(node, object, object.rig < 0 ? nullptr : rigs.at(object.rig));
    // The parent is looked up at once, so it must come earlier in the file or exist already.
    world_->Attach(node, world_->FindOrReport(Renamed(object.parent, rename)));
  }
}

Obj Scene::Create(const std::string& name, Kind kind, const std::string& parent) {
  if (name.empty()) return (*this)[name];
  Node& node = world_->Create(name, kind);
  if (kind == Kind::kParticles) node.emitter.Start();
  return (*this)[name].AttachTo(parent);
}

Obj Scene::Copy(const std::string& source, const std::string& name, const std::string& parent) {
  Node* found = world_->FindOrReport(source);
  // Without a source, or with an empty name or the source's own, nothing is made, and the handle
  // merely carries the name.
  if (!found || name.empty() || name == source) return (*this)[name];
  const auto original = found->shared_from_this();  // it may lie under the object to be replaced
  Node& copy = world_->Create(name, original->kind);
  copy.props = original->props;
  copy.handlers = original->handlers;
  copy.params = original->params;
  copy.grid = original->grid;
  copy.timer.time = original->timer.time;
  copy.playback = original->playback;
  // These two lines must follow the copying of the whole playback: the copy does not inherit
  // `end`, and it gets a serial of its own.
  copy.playback.end = {};
  copy.playback.serial = ++world_->last_serial;
  if (original->emitter.emitting()) copy.emitter.Start();
  return (*this)[name].AttachTo(parent);
}

Obj Scene::Clone(const std::string& source, const std::string& suffix, const std::string& parent) {
  // Listed before the copy is made: if the clone is attached to its own source, it would otherwise
  // appear among the children and be cloned again.
  const std::vector<std::string> children = (*this)[source].children();
  const Obj clone = Copy(source, source + suffix, parent);
  for (const std::string& child : children) Clone(child, suffix, clone.name());
  return clone;
}

// All prefixes share one counter that only goes up here: at 4, "spark" gives "spark5" and a
// following "door" gives "door6", unless those exist.
std::string Scene::FreshName(const std::string& prefix) {
  std::string name;
  do {
    name = prefix + std::to_string(++world_->fresh_names);
  } while (Exists(name));
  return name;
}

std::string Scene::PickAt(Vec point) const {
  const Node* hit = world_->PickAt(point);
  return hit ? hit->name : "";
}

void Scene::SetLevelPaused(bool paused) { world_->level_paused = paused; }
bool Scene::level_paused() const { return world_->level_paused; }

bool Scene::AnyFlight() const {
  // Looks at the direct children of the transporter only, not deeper.
  return std::ranges::any_of(world_->transporter->children, &Node::IsFlying);
}

std::vector<std::string> Scene::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, node] : world_->nodes) names.push_back(name);
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> Scene::PictureFiles(const std::string& name) const {
  std::set<std::string> files;
  if (const Node* node = world_->Find(name)) CollectFiles(*world_, *node, files);
  return {files.begin(), files.end()};
}

}  // namespace ashenveil
