// Over the chasm on the log, from the cliff garden to the Breakage.

#include "game/frames/minigame.h"
#include "game/levels/level/mg_balance/balance_view.h"
#include "game/levels/level/places.h"

namespace ashenveil {
namespace {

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

}  // namespace

std::unique_ptr<Place> MakeBalance(Session& session, const std::string& name) {
  return std::make_unique<Balance>(session, name);
}

}  // namespace ashenveil
