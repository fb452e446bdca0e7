/*
 * Finds out how to play an event and plays it. Solvers register themselves under the event's name
 * while static objects are built, and a registered one goes before a solution file, which holds
 * one driver command a line. A replay uses the story's file with the names rewritten, and a
 * half-done puzzle tries the file's lines one by one.
 */
#include "tests/playthrough/solver.h"

#include <fstream>
#include <map>
#include <regex>

#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/rules/replay_names.h"
#include "game/shell/names.h"
#include "tests/playthrough/route.h"

namespace ashenveil {
namespace {

// Filled before main, and only read from then on.
std::map<std::string, Solver>& Registry() {
  // Built on first use, so a solver can register from any source file, whatever order their static
  // objects are built in.
  static std::map<std::string, Solver> solvers;
  return solvers;
}

// From the root of the repository.
std::string SolutionFile(LevelId level, const std::string& event, const HintRecord& hint) {
  const std::string folder = "game/levels/" + ToString(level) + "/";
  const std::string own_file = "/" + GetObjectName(event) + ".solution.txt";
  // For example, a hint whose close-up is "mg_music" leads to "mg_music/solution.txt" in the
  // level's folder.
  if (IsItemCloseUp(hint.zz)) return folder + "inventory/" + LastNamePiece(hint.zz) + own_file;
  if (hint.zz.empty() || hint.zz.starts_with("zz_")) return folder + hint.room + own_file;
  return folder + hint.zz + "/solution.txt";
}

}  // namespace

RegisteredSolver::RegisteredSolver(const std::string& event, Solver solver) {
  // A second solver under the same name replaces the first without notice.
  Registry()[event] = std::move(solver);
}

Solver FindSolver(LevelId level, const std::string& event, const HintRecord& hint) {
  if (const auto found = Registry().find(event); found != Registry().end()) return found->second;
  if (!event.starts_with("win_")) return {};
  // Captures copies, since the solver may outlive the arguments. The file is read only when the
  // solver runs.
  return [level, event, hint](Player& player) {
    const std::vector<std::string> lines = SolutionLines(level, event, hint);
    if (lines.empty()) {
      player.Fail("it has no solver, and there is no " + SolutionFile(level, event, hint));
    }
    for (const std::string& line : lines) {
      if (!player.IsDone(event)) player.Run(line);
    }
  };
}

std::vector<std::string> SolutionLines(LevelId level, const std::string& event,
                                       const HintRecord& hint) {
  // A file that cannot be opened yields no lines, just like an empty one.
  std::ifstream file(SolutionFile(level, event, hint));
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> ReplaySolutionLines(LevelId chapter, const std::string& place) {
  const std::string token = GetObjectName(place);
  // The underscores on both sides keep longer names whole: "_music_" matches, "_musicbox_" does
  // not.
  const std::regex own("_" + token + "_");
  std::vector<std::string> lines = SolutionLines(chapter, "win_" + token, {.zz = place});
  for (std::string& line : lines)
    line = std::regex_replace(line, own, "_" + ReplayNameOf(token) + "_");
  return lines;
}

void SolveReplayed(Player& player, LevelId chapter, const std::string& place) {
  const std::vector<std::string> lines = ReplaySolutionLines(chapter, place);
  if (lines.empty()) return FindSolver(chapter, "win_" + GetObjectName(place), {})(player);
  for (const std::string& line : lines) {
    // Once the player is out of the chapter, the lines that remain are dropped.
    if (player.InChapter()) player.Run(line);
  }
}

void WinHalfDone(TestGame& game, const std::string& event) {
  // In whichever chapter is running.
  Player player(game, {.level = game.game().level(), .skips_puzzles = true, .wants_tips = false});
  player.Enter(event);
  const bool can_skip = !game.session().minigames.current_mg().empty();
  if (can_skip || Registry().contains(event)) return player.Play(event);

  const HintRecord& hint = *player.session().progress.FindHint(event);
  for (const std::string& line : SolutionLines(player.habits().level, event, hint)) {
    // A refused line is no failure here, as its move may have been made already. Only an accepted
    // one needs time to settle.
    if (!player.IsDone(event) && player.game().Try(line)["ok"].AsBool()) player.Settle();
  }
  player.Run("wait 3\n settle");
  if (!player.IsDone(event)) player.Fail("no move of its solution is left to make");
}

}  // namespace ashenveil
