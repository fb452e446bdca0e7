// Henrietta's pantry. One thing lies under a web, and three have each lost a piece.

#include "game/frames/hidden_object_scene.h"
#include "game/frames/made.h"

namespace ashenveil {
namespace {

// Puts one thing behind a clip that a click plays and three behind a mending step, all through
// helpers of the base class. The bottle also has a separate label shadow, which the scene itself
// removes, on the find and again on a restore.
constexpr char kUnderWeb[] = "aaa";
constexpr char kKettle[] = "ddd";
constexpr char kBottle[] = "hhh";
constexpr char kCoffeeMill[] = "kkk";

}  // namespace

class InPantry : public HiddenObjectScene {
 public:
  InPantry(Session& owner, const std::string& name)
      : HiddenObjectScene(owner, name, {"henriettahouse", Panel::kSilhouettes, 12, "rake"}) {}

 private:
  void Describe() override {
    const std::string web = Named("anm", "anm_web");
    CoverUntilClicked(kUnderWeb, Steps().Do(Sfx("aud_spider")).Play(web, "web"),
                      EndPose(web, "web_end"));
    CoverUntilMended(kKettle, "aud_insert_metal_tin");
    CoverUntilMended(kBottle, "aud_paper_mark", LabelShadow().name());
    CoverUntilMended(kCoffeeMill, "aud_insert_plastic_smal");
  }

  void Restore() override {
    HiddenObjectScene::Restore();
    if (IsFound(kBottle)) LabelShadow().Delete();
  }

  void Find(const std::string& key) override {
    // The _dop picture is optional: for key "ddd" the name is built from "ddd_dop", and when no
    // such object exists the sparkle is skipped.
    const Obj piece = scene.Maybe(Named("spr", key + "_dop"));
    if (piece.Exists()) Sparkle(piece);
    if (key == kBottle) LabelShadow().Delete();
    HiddenObjectScene::Find(key);
  }

  Obj LabelShadow() const { return Own("spr", "hhh_sh_tr"); }
};

template struct Made<InPantry>;

}  // namespace ashenveil
