#pragma once

#include <string>
#include <vector>

namespace ashenveil {

// Every story event of the main chapter in walkthrough order, without the tutorial's steps.
// Hints suggest events in this order, and a load replays the done ones in it.
std::vector<std::string> MainChapterEvents();

}  // namespace ashenveil
