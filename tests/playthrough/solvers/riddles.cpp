#include "engine/scene.h"
#include "game/rules/locks.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr char kQuiz[] = "obj_witchhouseext_mmgriddleext";
constexpr char kTalk[] = "obj_int_dialog_character_input";
constexpr int kMostLooks = 400;  // a quarter second each

// The panel whose text is the riddle's first answer, which is always the right one.
std::string RightPanel(const Player& player) {
  for (int panel = 1; panel <= 4; ++panel) {
    const std::string name = "txt_witchhouseext_mmgriddleext_answerpanel_" + std::to_string(panel);
    if (player.scene()[name].props().text.ends_with("_1")) {
      return "spr_witchhouseext_mmgriddleext_answerpanel_" + std::to_string(panel);
    }
  }
  player.Fail("no panel shows the right answer");
}

// The lizard opens Mother Sedge's talk, which stops at the riddles until all six are answered.
void AnswerRiddles(Player& player) {
  // Someone else may have made the drop already.
  if (!player.scene()[kQuiz].InLiveTree()) {
    player.Reach("inv_lizardext");
    player.Run("drag inv_lizardext gfx_witchhouseext_lizardext_zone");
  }
  player.Command("settle");
  bool asked = false;
  for (int looks = 0; looks < kMostLooks; ++looks) {
    const bool shown = player.scene()[kQuiz].InLiveTree();
    if (asked && !shown) return;
    if (player.session().locks.IsBusy()) {
      player.Command("wait 0.25");
      continue;
    }
    asked = asked || shown;
    player.game().Try("click " + (shown ? RightPanel(player) : std::string(kTalk)));
    player.Command("wait 0.25");
  }
  player.Fail("the riddles never come to an end");
}

const RegisteredSolver kRiddles("use_lizardext", AnswerRiddles);

}  // namespace
}  // namespace ashenveil
