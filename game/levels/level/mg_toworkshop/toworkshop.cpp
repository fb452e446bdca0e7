// The way through the foggy forest, which ends in the yard of Tristan's workshop.

#include "game/frames/minigame.h"
#include "game/levels/level/mg_toworkshop/forest_view.h"
#include "game/levels/level/places.h"

namespace ashenveil {
namespace {

class ToWorkshop : public MiniGame {
 public:
  ToWorkshop(Session& owner, const std::string& name) : MiniGame(owner, name, "watermill") {
    return_room = "rm_atworkshop";
  }

 private:
  StoryEvent& Describe() override { return Game<ForestView>(); }

  void DescribeOutcome(StoryEvent& win) override { win.Unlocks(Gate("grm_watermill_atworkshop")); }
};

}  // namespace

std::unique_ptr<Place> MakeToWorkshop(Session& session, const std::string& name) {
  return std::make_unique<ToWorkshop>(session, name);
}

}  // namespace ashenveil
