// The way through the foggy forest, which ends in the yard of Tristan's workshop.

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/level/mg_toworkshop/forest_view.h"

namespace ashenveil {

class ToWorkshop : public MiniGame {
 public:
  ToWorkshop(Session& owner, const std::string& name) : MiniGame(owner, name, "watermill") {
    return_room = "rm_atworkshop";
  }

 private:
  StoryEvent& Describe() override { return Game<ForestView>(); }

  void DescribeOutcome(StoryEvent& win) override { win.Unlocks(Gate("grm_watermill_atworkshop")); }
};

template struct Made<ToWorkshop>;

}  // namespace ashenveil
