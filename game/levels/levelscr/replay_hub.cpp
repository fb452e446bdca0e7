#include "game/levels/levelscr/replay_hub.h"

#include "game/rules/gates.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hints.h"
#include "game/shell/game.h"
#include "game/state/saved_state.h"

namespace ashenveil {

void ReplayHub::Init() {
  session.hidden_objects.go_back = [this] { go_back(); };
  session.hints.replay_room = [this] { return GetCurrentRoom(); };
  session.hints.FailedWithoutHint = [this] { FailedWithoutHint(); };
}

void ReplayHub::go_back() {
  if (session.gates.LeaveReplay()) return;
  // Without a replay's name there is nothing to forget, and the way out is the same.
  session.kx_global.is_scr = true;
  session.game.ReturnToMenu();
}

const std::string& ReplayHub::GetCurrentRoom() {
  if (!room_) room_ = session.kx_global.Of(ProgressType::kScr).common.currentroom;
  return *room_;
}

void ReplayHub::FailedWithoutHint() {
  session.kx_global.Of(ProgressType::kScr).common.failed_without_hint = true;
}

}  // namespace ashenveil
