// The miller's pantry behind the lodgings door. A teapot waits under a cloth, a feather in a tin,
// and three corks have rolled off into corners of their own.

#include <array>

#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"
#include "game/rules/hidden_objects.h"

namespace ashenveil {
namespace {

constexpr char kUnderCloth[] = "aaa";
constexpr char kInTin[] = "jjj";
constexpr char kCorks[] = "kkk";
constexpr std::array<const char*, 3> kCorkObjects{"kkk_mull", "kkk_mull_2", "kkk_mull_3"};

}  // namespace

class InPantryExt : public HiddenObjectScene {
 public:
  InPantryExt(Session& owner, const std::string& name)
      : HiddenObjectScene(owner, name,
                          {.location = "inmillext",
                           .panel = Panel::kWords,
                           .things = 12,
                           .reward = "handext",
                           .ambience = "aud_inmill_env"}) {}

 private:
  void Describe() override {
    const std::string cloth = Named("anm", "anm_anim_open");
    CoverUntilClicked(kUnderCloth, Steps().Do(Sfx("aud_clk_cloth1")).Play(cloth, "anim_open"),
                      EndPose(cloth, "anim_open"));
    const std::string tin = Named("anm", "anm_anim_2");
    CoverUntilClicked(kInTin, Steps().Do(Sfx("aud_clk_metal_smal_fall")).Play(tin, "anim_2"),
                      EndPose(tin, "anim_2"));
    // Each cork is found by its own name, so that the panel fades it and a later entry leaves it
    // out.
    for (const char* cork : kCorkObjects) {
      const std::string object = Named("spr", cork);
      scene[object].OnDown([this, object] {
        if (!scene[object].input()) return;
        scene[object].SetInput(false);
        session.hidden_objects.HoTaskFind(object, kCorks);
      });
    }
  }

  int CountOf(const std::string& key) const override {
    return key == kCorks ? static_cast<int>(kCorkObjects.size()) : 1;
  }

  HintGroups HintOf(const std::string& key) const override {
    if (key != kCorks) return HiddenObjectScene::HintOf(key);
    HintGroups groups;
    for (const char* cork : kCorkObjects) groups.push_back({Named("spr", cork)});
    return groups;
  }
};

template struct Made<InPantryExt>;

}  // namespace ashenveil
