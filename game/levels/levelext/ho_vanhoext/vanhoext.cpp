// The painted van sunk in the marsh. A map hides behind a picture, a puppet under the quilt and a
// spell book behind a hanging lantern, which drops onto the stove's mantel when unhooked.

#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"

namespace ashenveil {
namespace {

constexpr char kUnderQuilt[] = "fff";

}  // namespace

class VanHoExt : public HiddenObjectScene {
 public:
  VanHoExt(Session& owner, const std::string& name)
      : HiddenObjectScene(owner, name,
                          {.location = "margeext",
                           .panel = Panel::kWords,
                           .things = 12,
                           .reward = "bootsext",
                           .ambience = "aud_vanho_env"}) {}

 private:
  // The quilt thrown back shows the puppet in the clip; the puppet's own sprite stays clear, so
  // that only the fade of a find shows it.
  void Describe() override {
    CoverUntilClicked(kUnderQuilt,
                      Steps().Do(Sfx("aud_xx_cloth")).Play(Quilt().name(), "anim_pled"),
                      EndPose(Quilt().name(), "anim_pled"));
    // Once their clips end, the fallen lantern and picture are still pictures of their own, in the
    // places the clips leave them.
    const std::string lantern = Named("anm", "anim_anim_fonarik");
    CoverUntilClicked("ggg", Steps().Do(Sfx("aud_clk_lantern_fall")).Play(lantern, "anim_fonarik"),
                      All(Delete(lantern), Alpha(Named("spr", "lantern_wire"), 1),
                          Alpha(Named("spr", "fallen_lantern"), 1)));
    const std::string picture = Named("anm", "anim_anim_paper");
    CoverUntilClicked("eee", Steps().Do(Sfx("aud_clk_picture_fall")).Play(picture, "anim_paper"),
                      All(Delete(picture), Alpha(Named("spr", "fallen_picture"), 1)));
  }

  void Restore() override {
    HiddenObjectScene::Restore();
    if (IsFound(kUnderQuilt)) Quilt().Pose("anim_pled1", kLastFrame);
  }

  void Find(const std::string& key) override {
    if (key == kUnderQuilt) Quilt().Pose("anim_pled1", kLastFrame);
    HiddenObjectScene::Find(key);
  }

  Obj Quilt() const { return Own("anm", "anim_anim_pled"); }
};

template struct Made<VanHoExt>;

}  // namespace ashenveil
