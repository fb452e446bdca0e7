// Olivia's gold against the ash in Sentinel, the museum's stone mastiff.

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/interface/interface.h"
#include "game/levels/level/mg_transform/transform_view.h"

namespace ashenveil {
namespace {

constexpr double kFieldFadeTime = 0.5;

}  // namespace

class TransformMg : public MiniGame {
 public:
  TransformMg(Session& owner, const std::string& name) : MiniGame(owner, name, "atmuseum") {}

 private:
  StoryEvent& Describe() override {
    const std::string taming = Named("anm", "anm_final");
    return Game<TransformView>()
        .Sound("aud_win_mg_transform")
        .Runs(Steps()
                  .Fade(Named("obj", "field"), 0, kFieldFadeTime)
                  .Do(Delete(Named("anm", "anm_arm"), Named("anm", "anm_dog")), Show(taming))
                  .Play(taming, "dog_final"));
  }

  void DescribeOutcome(StoryEvent& win) override {
    // The hall's gate opens at once, so that a hint finds the way from anywhere.
    win.Unlocks([this] { session.interface.InventoryItemAdd("inv_oliviastatue"); },
                Gate("grm_atmuseum_grandhall"));
  }
};

template struct Made<TransformMg>;

}  // namespace ashenveil
