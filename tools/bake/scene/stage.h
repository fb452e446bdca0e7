#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/project.h"
#include "tools/bake/scene/pose.h"

namespace ashenveil::bake {

// The objects of one folder, with the place where each was written.
struct FolderScene {
  const Folder* folder = nullptr;
  SceneData data;
  std::vector<Source> sources;  // by object
};

// A picture or a text, placed.
struct Layer {
  std::string owner;  // the object's name
  std::string picture;
  std::string text;  // a key, or markup when `raw_text` is set
  bool raw_text = false;
  TextStyle style;
  Placement placement;
  bool additive = false;
  std::optional<Rect> clip;
};

// An object, placed.
struct Spot {
  const ObjectData* object = nullptr;
  const Rig* rig = nullptr;
  Transform transform;
};

// An object and all below it, back to front, in that object's coordinates.
struct Tableau {
  std::vector<Layer> layers;
  std::vector<Spot> spots;  // the object itself first; hidden ones too
};

// How a tableau differs from the scene as it is loaded.
struct Staging {
  struct Moment {
    std::string clip;
    std::optional<double> seconds;  // the end, unless given
  };
  std::set<std::string> show;
  std::set<std::string> hide;
  std::map<std::string, Moment> poses;
  bool show_all = false;
};

// The scenes of all folders as one tree.
class Stage {
 public:
  struct Actor {
    const FolderScene* scene = nullptr;
    const ObjectData* object = nullptr;
    Source where;

    const Rig* rig() const { return object->rig < 0 ? nullptr : &scene->data.rigs[object->rig]; }
  };

  // Reports the names that are used twice within a level, and unknown parents.
  void Set(std::vector<FolderScene> scenes, Problems& problems);
  std::vector<FolderScene>& scenes() { return scenes_; }

  // Levels may use the same name: that of `level` comes first. Null when there is none.
  const Actor* Find(const std::string& name, const std::string& level = "") const;
  const Actor* ParentOf(const Actor& actor) const;

  // Story videos, which would cover everything, are left out unless they are posed.
  Tableau Arrange(const Actor& root, const Staging& staging) const;

 private:
  struct Arranger;

  std::vector<FolderScene> scenes_;
  std::multimap<std::string, Actor> actors_;
  std::map<const Actor*, std::vector<const Actor*>> children_;  // back to front
};

}  // namespace ashenveil::bake
