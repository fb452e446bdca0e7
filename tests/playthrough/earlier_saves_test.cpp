// A save that the first release wrote, in the shapes of its own, goes on where it was left.

#include <fstream>
#include <sstream>

#include "game/shell/dialogs.h"
#include "game/shell/room_switcher.h"
#include "tests/playthrough/save_file.h"

namespace ashenveil {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream file("tests/playthrough/" + name);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Left in the bird door's game, one ring turned, after a wrong use of the blade.
TEST(EarlierSave, GoesOnWhereItWasLeft) {
  const std::string save = Fixture("save_1_0_0.json");
  ASSERT_FALSE(save.empty());
  TestGame game;
  game.Run("jump level get_dove");
  StartOn(game, save);
  game.Run("resume level");
  EXPECT_EQ(game.session().room.GetCurrent(), "mg_aftermuseum");
  EXPECT_FALSE(game.session().dialogs.IsShown("common"));
  const SavedState& saved = game.game().kx_global;
  EXPECT_EQ(saved.wrongapply, 4);
  EXPECT_TRUE(saved.Of(ProgressType::kStd).events.at("clk_outro2").done);
  EXPECT_EQ(saved.achievements.data.at("mg_less_1min").scene, "aftermuseum");
  game.Close();
  EXPECT_FALSE(DiskOf(game).Read(std::string(kSaveFile) + ".damaged1"));
}

}  // namespace
}  // namespace ashenveil
