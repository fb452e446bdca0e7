#include "tests/monkey/replay_visit.h"

#include <fmt/format.h>

#include "game/frames/replays.h"
#include "game/interface/interface.h"
#include "game/rules/locks.h"
#include "game/rules/replay_names.h"
#include "game/shell/game.h"
#include "game/shell/names.h"
#include "game/state/saved_state.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr int kRounds = 4;
constexpr int kMostGestures = 60;  // of a round
constexpr int kMostClosings = 30;
constexpr int kMostWaits = 60;  // of half a second, for the HUD to take input again
constexpr int kScenePasses = 20;
constexpr int kHintsAPass = 3;

struct Story {
  ProgressRecord main;
  ProgressRecord bonus;
  AchievementState achievements;
  bool operator==(const Story&) const = default;
};

// A collectible that the chapter left behind may still be picked up in a replay.
Story StoryOf(const SavedState& state) {
  AchievementState achievements = state.achievements;
  achievements.miniature = {};
  achievements.morphtrash = {};
  achievements.puzzle.clear();
  achievements.show_miniature.clear();
  return {state.Of(ProgressType::kStd), state.Of(ProgressType::kExt), achievements};
}

}  // namespace

ReplayVisit::ReplayVisit(int number, bool wraps)
    : number_(number),
      random_(number),
      game_(AllLevels(),
            {.config = {{"window.width", number % 3 == 0 ? 1024 : 1366}, {"window.height", 768}},
             .seed = number,
             .drive = true}),
      player_(game_, {.level = LevelId::kLevelScr, .wants_tips = false}) {
  monkey_.stays = [this] { return InReplay(); };  // the menu's buttons are not its business
  game_.on_error = [this](const std::string& line) {
    if (monkey_.on_deed) monkey_.on_deed("ERROR " + line);
    if (!std::ranges::count(faults_, line)) faults_.push_back(line);
  };
  std::vector<Replayed> replays;
  for (const char* kind : {"mg_", "ho_"}) {
    for (const Replayed& replay : ReplaysOf(game_.game().catalog(), kind)) {
      if (replay.place->make) replays.push_back(replay);
    }
  }
  if (replays.empty() || (!wraps && number_ >= std::ssize(replays))) return;
  const Replayed& replay = replays[number_ % replays.size()];
  room_ = ReplayNameOf(replay.place->name);
  token_ = GetObjectName(replay.place->name);
  chapter_ = replay.chapter->level;
}

void ReplayVisit::Narrate() {
  monkey_.on_deed = [this](const std::string& deed) {
    fmt::print("{:7} {:22} {}\n", game_.engine().ticks(), player_.Place(), deed);
  };
}

std::vector<std::string> ReplayVisit::Go() {
  if (room_.empty()) return faults_;
  try {
    Begin();
    const Story before = StoryOf(game_.game().kx_global);
    for (int round = 0; round < kRounds; ++round) {
      ComeBack();
      monkey_.Learn(Solution());
      monkey_.Romp(random_.Int(1, kMostGestures));
      CalmDown();
    }
    ComeBack();
    Finish();
    const Story after = StoryOf(game_.game().kx_global);
    if (after.main != before.main) faults_.push_back("the replay changed the main chapter");
    if (after.bonus != before.bonus) faults_.push_back("the replay changed the bonus chapter");
    if (after.achievements != before.achievements) {
      faults_.push_back("the replay changed the achievements");
    }
  } catch (const PlayerIsStuck& stuck) {
    faults_.push_back(stuck.what());
  }
  return faults_;
}

// Both chapters are won, so the extras offer every replay.
void ReplayVisit::Begin() {
  player_.Run("jump level opn_mansion");
  SavedState& state = game_.game().kx_global;
  for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt}) {
    state.Of(type).common.gamewin = true;
  }
  game_.game().SaveProfiles();
  player_.Run("jump levelscr win_" + GetObjectName(room_));
}

// Wherever the monkey has left the player: the replay resumes if it can, or starts again.
void ReplayVisit::ComeBack() {
  if (InReplay()) return;
  if (!game_.engine().closing()) player_.Command("settle");
  game_.Restart();
  const Value resumed = game_.Try("resume levelscr");
  if (!resumed["ok"].AsBool() || !InReplay())
    player_.Run("jump levelscr win_" + GetObjectName(room_));
  if (!InReplay()) player_.Fail("the replay of " + room_ + " cannot be entered again");
}

void ReplayVisit::CalmDown() {
  if (monkey_.on_deed) monkey_.on_deed("-- calming down");
  for (int closings = 0; closings < kMostClosings; ++closings) {
    if (!InReplay()) return;  // to the extras, or out of the game
    player_.Command("wait 0.6");
    player_.Command("settle");
    if (!InReplay()) return;
    if (!game_.engine().input.dragged().empty()) {
      player_.Command("click 512,5");
      continue;
    }
    if (const std::optional<Vec> button = monkey_.WayOut()) {
      player_.Command(fmt::format("click {},{}", button->x, button->y));
      continue;
    }
    for (int waits = 0; waits < kMostWaits && !game_.scene()[kx_interface_internal].input();
         ++waits) {
      player_.Command("wait 0.5");
    }
    if (!game_.scene()[kx_interface_internal].input()) player_.Fail("the HUD stays locked");
    return;
  }
  player_.Fail("what the monkey opened does not close");
}

// A scene's solution is for one that nobody has touched, so every move is tried, again and again;
// a game is reset first, and then played by its original's player.
void ReplayVisit::Finish() {
  if (monkey_.on_deed) monkey_.on_deed("-- finishing " + room_);
  player_.Settle();
  if (room_.starts_with("mg_")) {
    const std::vector<std::string> lines = Solution();
    if (lines.empty()) {
      PressReset();
      FindSolver(chapter_, "win_" + token_, {})(player_);
    }
    // A reset may go back only to the start of the stage that the game has reached: the solution
    // is tried from each of its lines on.
    // Played as a player would, and again with a rest after every press, for games that take a
    // press during their last one's answer as a move of its own.
    for (const bool rests : {false, true}) {
      for (size_t first = 0; first < lines.size() && InReplay(); ++first) {
        PressReset();
        for (size_t line = first; line < lines.size() && InReplay(); ++line) {
          TryAsPlayer(lines[line], rests);
        }
      }
    }
  } else {
    for (int pass = 0; pass < kScenePasses && InReplay(); ++pass) {
      for (const std::string& move : Solution()) {
        if (!InReplay()) break;
        player_.Settle();
        game_.Try(move);
      }
      // What the monkey left open may bar the solution's way, as a drawer over another.
      for (int hint = 0; hint < kHintsAPass && InReplay(); ++hint) FollowAHint();
    }
  }
  player_.Settle();
  if (player_.Room() != "rm_extra") player_.Fail(room_ + " was not won back to the extras");
}

void ReplayVisit::PressReset() {
  const Obj reset = game_.scene().Maybe("obj_int_button_reset");
  if (reset.Exists() && reset.input()) game_.Try("click obj_int_button_reset");
  player_.Settle();
}

// A press waits, as a player's does, for what holds the input. One that rests also waits for what
// it sets off, unless it is held down for a timed release.
void ReplayVisit::TryAsPlayer(const std::string& line, bool rests) {
  const Session& session = game_.session();
  const bool held = session.locks.IsBusy() || session.interface.DialogIsBusy() ||
                    session.interface.DialogWaitsForPlayer();
  const bool presses =
      line.starts_with("click") || line.starts_with("down") || line.starts_with("drag");
  if (presses && held) player_.Settle();
  const bool done = game_.Try(line)["ok"].AsBool();
  if (rests && done && !line.starts_with("down")) player_.Settle();
}

// As a player would: a loose piece is carried to the other thing that sparkles, the rest clicked.
void ReplayVisit::FollowAHint() {
  while (InReplay() && game_.session().interface.ButtonHintGetTime() > 0) player_.Command("wait 1");
  if (!InReplay()) return;
  const std::vector<std::string> targets = HintedObjects(
      game_.engine(), [this] { game_.Try("click obj_int_button_hint_button\n wait 1"); });
  const auto loose = std::ranges::find_if(
      targets, [this](const std::string& target) { return game_.scene()[target].props().drag; });
  if (targets.size() > 1 && loose != targets.end()) {
    game_.Try("drag " + *loose + " " +
              (loose == targets.begin() ? targets.back() : targets.front()));
    return player_.Settle();
  }
  for (const std::string& target : targets) {
    if (!InReplay()) return;
    game_.Try("click " + target);
    player_.Settle();
  }
}

bool ReplayVisit::InReplay() {
  return !game_.engine().closing() && game_.game().has_session() &&
         game_.game().level() == LevelId::kLevelScr && player_.Room() == room_;
}

std::vector<std::string> ReplayVisit::Solution() const {
  std::vector<std::string> lines =
      ReplaySolutionLines(chapter_, GetObjectPrefix(room_) + "_" + token_);
  std::erase(lines, "");
  return lines;
}

}  // namespace ashenveil
