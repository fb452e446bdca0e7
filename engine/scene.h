#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace ashenveil {

class Engine;
struct World;

// The roots of the live tree. All of them have the field's coordinates.
inline constexpr char kx_application[] = "kx_application";
inline constexpr char kx_level[] = "kx_level";
inline constexpr char kx_level_internal[] = "kx_level_internal";
inline constexpr char kx_interface[] = "kx_interface";
inline constexpr char kx_interface_internal[] = "kx_interface_internal";
inline constexpr char kx_interface_transporter[] = "kx_interface_transporter";

// Loads a scene under another token: every "_bearho" word of a name becomes "_bearhoscr".
struct Rename {
  std::string from;
  std::string to;
};

// The objects of the running level, in one name space.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();

  Obj operator[](std::string name) { return {*this, std::move(name)}; }
  // For a name that by design may never have existed.
  Obj Maybe(std::string name) { return {*this, std::move(name), true}; }
  bool Exists(const std::string& name) const;

  // Adds the objects baked from a folder, such as "assets/levels/level/rm_park". Loading a folder
  // again does nothing. Tops of the scene files start detached unless they name a parent.
  bool Load(const std::string& folder, const Rename& rename = {});
  void Add(SceneData data, const Rename& rename = {});

  // These replace an object that has the new name. The new one is detached without a parent.
  Obj Create(const std::string& name, Kind kind, const std::string& parent = "");
  // Properties and handlers, but no children.
  Obj Copy(const std::string& source, const std::string& name, const std::string& parent = "");
  // With everything below it; every copy is named like its source, followed by the suffix.
  Obj Clone(const std::string& source, const std::string& suffix, const std::string& parent = "");

  // A name that no object has had, beginning with the prefix.
  std::string FreshName(const std::string& prefix);

  // The front-most object that would take a click there, or "".
  std::string PickAt(Vec point) const;

  // Freezes kx_level; the HUD runs on.
  void SetLevelPaused(bool paused);
  bool level_paused() const;

  bool AnyFlight() const;
  std::vector<std::string> Names() const;  // of all objects, sorted

  // The files of all pictures that a subtree may show, for loading them ahead.
  std::vector<std::string> PictureFiles(const std::string& name) const;

  // The engine's own view of the objects.
  World& world() const { return *world_; }

 private:
  std::unique_ptr<World> world_;
};

}  // namespace ashenveil
