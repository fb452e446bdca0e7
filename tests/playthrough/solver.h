#pragma once

// Plays an event that takes more than a click, a drag or a fixed list of them. A file in solvers/
// registers one under the event's name:
//
//   const RegisteredSolver kSafe("win_safe", [](Player& player) {
//     while (!player.IsDone("win_safe")) player.Run("click " + NextDial(player.Board("win_safe")));
//   });
//
// It is called with the event's place open, and an overlay up. The player settles afterwards.

#include <functional>
#include <string>
#include <vector>

#include "tests/playthrough/player.h"

namespace ashenveil {

using Solver = std::function<void(Player&)>;

struct RegisteredSolver {
  RegisteredSolver(const std::string& event, Solver solver);
};

// The event's registered solver; for a win, failing that, one that plays its solution file.
// Empty for a plain event.
Solver FindSolver(LevelId level, const std::string& event, const HintRecord& hint);

// The driver commands of a win's solution file; none where it has no such file.
std::vector<std::string> SolutionLines(LevelId level, const std::string& event,
                                       const HintRecord& hint);

// The lines of a scene's or mini-game's solution file ("mg_music"), with the place's names turned
// into those of its replay ("_music_" into "_musicscr_"); none where it has no such file.
std::vector<std::string> ReplaySolutionLines(LevelId chapter, const std::string& place);

// Wins the replay of a scene or mini-game, while the player is still in it: by the lines above,
// or else, where the place has no such file, by the story's solver.
void SolveReplayed(Player& player, LevelId chapter, const std::string& place);

// Wins a puzzle or a scene from wherever it stands: by the skip button or its solver, or else by
// trying every move of its solution file, since there is no telling which are still to make.
void WinHalfDone(TestGame& game, const std::string& event);

}  // namespace ashenveil
