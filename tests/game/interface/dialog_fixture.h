#pragma once

#include "game/interface/interface.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {

// The test chapter's yard, with the texts "a", "b" and "c".
class DialogFixture : public testing::Test {
 protected:
  explicit DialogFixture(Options options = {.developer = true, .drive = true})
      : game(TestLevels(), std::move(options)) {
    game.Run("jump level get_coin");
    for (const std::string key : {"a", "b", "c"}) game.engine().strings.Set(key, "Text " + key);
  }

  Interface& hud() { return game.session().interface; }
  Obj Get(const std::string& name) { return game.scene().Maybe(name); }
  bool SceneTakesClicks() {
    return game.scene().PickAt(Get("spr_yard_coin").ScreenCentre()) == "spr_yard_coin";
  }
  // The player hammers on one spot for that long.
  void Hammer(Vec point, double seconds) {
    const std::string click = "click " + std::to_string(point.x) + "," + std::to_string(point.y);
    const int64_t end = game.engine().ticks() + std::lround(seconds * kTicksPerSecond);
    while (game.engine().ticks() < end) game.Run(click);
  }

  TestGame game;
};

}  // namespace ashenveil
