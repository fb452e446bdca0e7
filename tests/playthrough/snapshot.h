#pragma once

#include <set>
#include <string>

#include "tests/playthrough/player.h"

namespace ashenveil {

// What a restart must bring back, a fact a line: the bar, the actions that are possible on the
// spot, and all that is to be seen there.
using Snapshot = std::set<std::string>;

Snapshot TakeSnapshot(Player& player);
// The same without the looks. It lets no time pass.
Snapshot Choices(const Player& player);
// Where every picture of the open place lies: what tells one board from another.
Snapshot Layout(Player& player);
// Empty when they are the same.
std::string Differences(const Snapshot& before, const Snapshot& after);

}  // namespace ashenveil
