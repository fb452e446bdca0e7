/*
 * Drives a puzzle in a room of its own. Init calls Describe, which has to reach AddGame, because
 * view_ is used unchecked from PreOpen on. While the win event is not done, an entry starts the
 * theme, the buttons and the view, and Close takes the first two away again. The view's win
 * callback runs the win event, and the hooks below act around that event.
 */
#include "game/frames/minigame.h"

#include "game/frames/chapter.h"
#include "game/interface/achievements/achievements.h"
#include "game/rules/gates.h"
#include "game/rules/minigames.h"
#include "game/rules/music.h"
#include "game/rules/port.h"
#include "game/rules/sounds.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"

namespace ashenveil {

MiniGame::MiniGame(Session& owner, std::string name, std::string location)
    : StoryPlace(owner, std::move(name)),
      ambience("aud_" + location + "_env"),
      return_room("rm_" + location),
      location_(std::move(location)) {}

void MiniGame::Init() {
  Chapter::Of(session).LoadScene(name());
  StoryEvent& win = Describe();
  if (session.level.policy().gives_rewards) DescribeOutcome(win);
  // Read after DescribeOutcome, so that a follow_up set there still counts.
  if (!follow_up.empty()) win.Then(RunEvent(follow_up));
  RegisterEvents();
}

StoryEvent& MiniGame::AddGame(std::unique_ptr<Puzzle> view) {
  StoryEvent& win = AddEvent(EventKind::kGame, "win_" + token());
  view_ = std::move(view);
  view_->OnWin([this, &win] {
    // Play ends before the win's steps unless buttons_go_late is set; BeforeWin then does it, so
    // EndPlay runs once either way.
    if (!buttons_go_late) EndPlay(/*won=*/true);
    win.Run();
  });
  return win;
}

std::string MiniGame::Named(const std::string& prefix, const std::string& subject) const {
  return prefix + "_" + token() + "_" + subject;
}

HintRecord MiniGame::Whereabouts() const {
  return {.room = "rm_" + location_, .zz = name(), .zz_gate = "gmg_" + location_ + "_" + token()};
}

void MiniGame::PreOpen() {
  if (drags_its_pieces) session.port.SetDragMode(false);
  session.sounds.SoundEnv(ambience);
  // Load builds and restores only once, so a later entry finds the board as it was left.
  view_->Load();
  StoryPlace::PreOpen();
}

void MiniGame::Open() {
  if (!Won()) {
    session.music.SoundMgTheme(true);
    session.minigames.MiniGameShow(token());
    view_->Start();
  } else if (!follow_up.empty()) {
    RunEvent(follow_up).Apply(session);
  }
  StoryPlace::Open();
}

void MiniGame::PreClose() {
  view_->Leave();
  if (drags_its_pieces) session.port.SetDragMode(true);
  StoryPlace::PreClose();
}

void MiniGame::Close() {
  // A won game has been through EndPlay already; only an unsolved one is hidden here, without the
  // win sound.
  if (!Won()) EndPlay(/*won=*/false);
  StoryPlace::Close();
}

void MiniGame::Reset() {
  if (!Won()) view_->PressReset();
}

void MiniGame::Skip() {
  if (!Won()) view_->PressSkip();
}

void MiniGame::EndPlay(bool won) {
  session.minigames.MiniGameHide(token(), /*with_win_sound=*/won);
  if (!won || !theme_outlasts_win) session.music.SoundMgTheme(false);
}

void MiniGame::BeforeWin(const StoryEvent&) {
  if (buttons_go_late) EndPlay(/*won=*/true);
}

void MiniGame::CloseWhenComplete(const StoryEvent& event) {
  // LeaveReplay comes first: when it returns true, the room change below must not happen.
  if (session.gates.LeaveReplay()) return;
  if (session.progress.ZzCompleteCheck(event.name())) session.navigation.GotoRoom(return_room);
}

void MiniGame::AfterPlay(const StoryEvent& event) {
  // Other events of this place, such as a follow-up, must not trigger the steps after a win.
  if (event.kind() != EventKind::kGame) return;
  // A replay has forgotten its record by now: a board saved after the win would outlive it.
  if (session.level.policy().leads_back()) return;
  view_->AfterWin();
  if (!session.level.policy().counts_achievements) return;
  session.achievements.ShowMgAchievements();
}

}  // namespace ashenveil
