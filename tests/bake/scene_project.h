/*
 * Builds a temporary project on disk for each test, bakes it and gives the results back as decoded
 * structures. A test writes YAML to the yard or to another path, bakes, then looks up objects,
 * pictures and poses by name. scene_ and index_ are filled only by BakeYard, so after a bare
 * TryBake they still describe an earlier bake.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/rig.h"
#include "tests/engine/temporary_folder.h"
#include "tools/bake/bake.h"
#include "tools/bake/disk.h"

namespace ashenveil::bake {

// A small project in a temporary folder, with the game's materials, characters and particles.
class SceneProject : public testing::Test {
 protected:
  static constexpr char kYard[] = "levels/level/rm_yard";

  SceneProject() {
    // These paths are relative to the working directory, so the tests must run from the project's
    // root.
    for (const std::string shared :
         {"media/materials.yaml", "media/characters.yaml", "media/particles.yaml"}) {
      Write(shared, ReadFile(shared).value());
    }
    std::filesystem::copy("media/drawings", root_ / "media/drawings");
    // The target is made absolute because a relative one would be looked up from inside the
    // temporary folder.
    std::filesystem::create_directory_symlink(std::filesystem::absolute("node_modules"),
                                              root_ / "node_modules");
    Write("media/items/items.yaml", R"(
coin: {name: Coin, art: [fill: {circle: [0, 0, 50], color: "#ffd000"}]}
chest: {name: Chest, complex: true, art: [fill: {box: [-50, -30, 100, 60], color: "#804000"}]}
coin1: {name: Half, part: true, art: [fill: {circle: [0, 0, 20], color: "#ffd000"}]}
)");
  }

  void Write(const std::string& path, const std::string& text) { WriteFile(root_ / path, text); }
  void WriteYard(const std::string& yaml) {
    Write(std::string("game/") + kYard + "/yard.yaml", yaml);
  }

  Settings settings() const { return {root_.path(), root_ / "out", root_ / "cache", 2, false}; }

  // Gives the errors.
  std::vector<std::string> TryBake() {
    Problems problems;
    worked_ = Bake(settings(), problems);
    return problems.errors();
  }

  // Replaces scene_, so a reference got earlier from Object or RigOf must not be used after
  // another call.
  void BakeYard(const std::string& yaml) {
    WriteYard(yaml);
    EXPECT_THAT(TryBake(), testing::IsEmpty());
    scene_ = DecodeScene(Output(std::string(kYard) + "/scene.bin")).value();
    index_ = DecodeIndex(Output("index.bin")).value();
  }

  // Drops the 7 characters of "assets/", so assets/levels/a becomes out/levels/a.
  std::string OutputPath(const std::string& path) const {
    return root_ / ("out/" + path.substr(path.starts_with("assets/") ? 7 : 0));
  }
  std::string Output(const std::string& path) const { return ReadFile(OutputPath(path)).value(); }

  template <class Thing>
  static const Thing& Named(const std::vector<Thing>& things, const std::string& name) {
    // For an unknown name the index equals the size, and at() throws std::out_of_range.
    return things.at(std::ranges::find(things, name, &Thing::name) - things.begin());
  }
  const ObjectData& Object(const std::string& name) const { return Named(scene_.objects, name); }
  const Rig& RigOf(const std::string& name) const { return scene_.rigs.at(Object(name).rig); }

  Picture PictureOf(const std::string& name) const {
    const std::string path = std::string("assets/") + kYard + "/" + name;
    const auto found = std::ranges::find(index_.pictures, path, &Picture::path);
    return index_.pictures.at(found - index_.pictures.begin());
  }

  // As the engine would show it.
  PartPose PoseOf(const std::string& object, const std::string& part, const std::string& clip,
                  double seconds) const {
    const Rig& rig = RigOf(object);
    // The poses come in the order of rig.parts, so a part's offset in that vector picks its pose.
    return PoseRig(rig, Named(rig.clips, clip), seconds)
        .at(&Named(rig.parts, part) - rig.parts.data());
  }

  TemporaryFolder root_;
  bool worked_ = false;
  SceneData scene_;
  AssetIndex index_;
};

}  // namespace ashenveil::bake
