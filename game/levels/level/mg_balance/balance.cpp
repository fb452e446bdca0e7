// Over the chasm on the log, from the cliff garden to the Breakage.

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/level/mg_balance/balance_view.h"

namespace ashenveil {

class Balance : public MiniGame {
 public:
  Balance(Session& owner, const std::string& name) : MiniGame(owner, name, "garden") {
    return_room = "rm_breakage";
  }

 private:
  StoryEvent& Describe() override {
    return Game<BalanceView>().Sound("aud_win_balance").Runs(Steps().Wait(0));
  }

  void DescribeOutcome(StoryEvent& win) override { win.Unlocks(Gate("grm_garden_breakage")); }
};

template struct Made<Balance>;

}  // namespace ashenveil
